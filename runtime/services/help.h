#pragma once
// Context help: the program's help file and the What's-This popup of ShowWhatsThis.
//
// A help file that a lesson names is a Windows path; it resolves through the path service to
// a topic file of ours (UTF-8 text: a line "[number]" starts a topic, the lines after it are
// its text). With no help file, or no such topic, the popup says so with the topic number.
#include <QString>
#include <cstdint>

class QWidget;

namespace rt {

// The program's help file, as the lesson writes it.
void setHelpFile(const QString& windowsPath);

// Pops a topic up under a widget.
void showHelpTopic(QWidget& widget, std::int32_t topic);

} // namespace rt

#pragma once
// Context help: the program's help file and the What's-This popup of ShowWhatsThis.
//
// A help file that a lesson names is a Windows path; it resolves through the path service to
// a topic file of ours (UTF-8 text: a line "[number]" starts a topic, the lines after it are
// its text). With no help file, or no such topic, the popup says so with the topic number.
#include <QString>
#include <cstdint>
#include <map>

class QWidget;

namespace rt {

class HelpService {
public:
    static HelpService& instance();

    // The program's help file (App.HelpFile), as the lesson writes it.
    const QString& HelpFile() const { return helpFile_; }
    void setHelpFile(const QString& path);

    // The text that ShowWhatsThis shows for a topic.
    QString topicText(std::int32_t topic) const;
    // Pops the topic up beside a widget.
    void showWhatsThis(QWidget& beside, std::int32_t topic);

    // The last popup shown (for tests).
    const QString& lastShownText() const { return lastShown_; }

private:
    HelpService() = default;
    void load();

    QString helpFile_;
    bool loaded_ = false;
    std::map<std::int32_t, QString> topics_;
    QString lastShown_;
};

} // namespace rt

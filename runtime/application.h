#pragma once
// The program: Qt's application set up as a lesson program expects it, and the one place
// where every event handler is run.
#include <QApplication>
#include <QString>
#include <functional>

namespace rt {

class Application {
public:
    // `title` is the deliverable's name: the program's title in every message box.
    Application(int& argc, char** argv, const QString& title, const QString& version = QStringLiteral("1.00"));
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    int exec();
    QApplication& qt() { return *app_; }

private:
    QApplication* app_;
    bool owned_;
};

// Sets the look shared by every lesson (style, Japanese default font, names) on an existing
// QApplication; tests call it on theirs.
void setUpApplication(const QString& title, const QString& version = QStringLiteral("1.00"));

// The program's title (the deliverable's name).
QString appTitle();

// Runs one event handler. A run-time error abandons that handler only: the error box is shown
// and the program goes on. Nested events (an option's Click raised by code) come through here
// too, so an error in one leaves the handler that raised it running.
void dispatch(const std::function<void()>& handler);

// The language's End: quits the program at once.
void End();

} // namespace rt

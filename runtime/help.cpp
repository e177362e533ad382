/*
 * Looks up the text of a numbered help topic and shows it beside a control. setHelpFile just notes
 * the path and empties the map; the next lookup reads the whole file into it, and later ones are
 * answered from memory. Without a help file, or for an unknown topic, a message that names the
 * number takes the text's place.
 */
#include "help.h"

#include <QFile>
#include <QRegularExpression>
#include <QWhatsThis>
#include <QWidget>

#include "control.h"
#include "paths.h"

namespace rt {

HelpService& HelpService::instance()
{
    static HelpService service;
    return service;
}

void HelpService::setHelpFile(const QString& path)
{
    helpFile_ = path;
    loaded_ = false;
    topics_.clear();
}

void HelpService::load()
{
    // Set before any step can fail, so that a missing or unreadable file is tried once, not at
    // every lookup.
    loaded_ = true;
    if (helpFile_.isEmpty())
        return;
    const std::optional<QString> local = PathService::instance().resolve(helpFile_);
    if (!local)
        return;
    QFile file(*local);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    static const QRegularExpression header(QStringLiteral("^\\[(-?\\d+)\\]\\s*$"));
    std::optional<std::int32_t> current;
    QStringList body;
    // Runs at each header and once after the loop, because the last topic has no header behind it.
    // Of two topics with one number the later text stays.
    auto flush = [&] {
        if (current)
            topics_[*current] = body.join(u'\n').trimmed();
        body.clear();
    };
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const QString& line : lines) {
        const auto m = header.match(line);
        if (m.hasMatch()) {
            flush();
            bool ok = false;
            const int n = m.captured(1).toInt(&ok);
            // A number too big for an int, as in [99999999999], leaves no topic current, and the
            // lines under it are dropped.
            current = ok ? std::optional<std::int32_t>(n) : std::nullopt;
        } else if (current) {
            body << line;
        }
    }
    flush();
}

QString HelpService::topicText(std::int32_t topic) const
{
    auto* self = const_cast<HelpService*>(this);
    if (!loaded_)
        self->load();
    if (helpFile_.isEmpty())
        return QStringLiteral("このプログラムにはヘルプ ファイルがありません。\n(トピック番号: %1)").arg(topic);
    const auto it = topics_.find(topic);
    if (it == topics_.end())
        return QStringLiteral("ヘルプ ファイルにこのトピックはありません。\n(トピック番号: %1)").arg(topic);
    return it->second;
}

void HelpService::showWhatsThis(const Control& control)
{
    lastShown_ = topicText(control.WhatsThisHelpID());
    if (QWidget* w = control.widget())
        QWhatsThis::showText(w->mapToGlobal(QPoint(w->width(), w->height() / 2)), lastShown_, w);
}

} // namespace rt

#include "runtime/services/help.h"

#include <QFile>
#include <QRegularExpression>
#include <QWhatsThis>
#include <QWidget>

#include "runtime/language/literals.h"
#include "runtime/language/paths.h"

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
    loaded_ = true;
    if (helpFile_.isEmpty())
        return;
    const std::optional<QString> local = localPath(helpFile_);
    if (!local)
        return;
    QFile file(*local);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    static const QRegularExpression header(u"^\\[(-?\\d+)\\]\\s*$"_s);
    std::optional<std::int32_t> current;
    QStringList body;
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
        return u"このプログラムにはヘルプ ファイルがありません。\n(トピック番号: %1)"_s.arg(topic);
    const auto it = topics_.find(topic);
    if (it == topics_.end())
        return u"ヘルプ ファイルにこのトピックはありません。\n(トピック番号: %1)"_s.arg(topic);
    return it->second;
}

void HelpService::showWhatsThis(QWidget& beside, std::int32_t topic)
{
    lastShown_ = topicText(topic);
    QWhatsThis::showText(beside.mapToGlobal(QPoint(beside.width(), beside.height() / 2)), lastShown_, &beside);
}

} // namespace rt

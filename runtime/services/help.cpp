/*
 * Looks a topic up by number in the current help file and shows its text, or a notice with the
 * number, in a popup. The path is only stored when set; the file is resolved and read anew at each
 * request.
 */
#include "runtime/services/help.h"

#include <QFile>
#include <QRegularExpression>
#include <QWhatsThis>
#include <QWidget>

#include "runtime/language/literals.h"
#include "runtime/language/paths.h"

namespace rt {
namespace {

QString helpFile;

std::optional<QString> readTopic(std::int32_t topic)
{
    const std::optional<QString> local = localPath(helpFile);
    QFile file(local.value_or(QString()));
    if (!local || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    // The lines after the topic's own, up to the next topic's or the file's end.
    const QRegularExpression section(uR"((?ms)^\[%1\]\s*$(.*?)(?:^\[-?\d+\]\s*$|\z))"_s.arg(topic));
    // With "[1]\nA\n\n[2]\nB", topic 1 captures up to "[2]" and trims to "A"; topic 2 runs to the
    // file's end.
    const QRegularExpressionMatch found = section.match(QString::fromUtf8(file.readAll()));
    return found.hasMatch() ? std::optional(found.captured(1).trimmed()) : std::nullopt;
}

QString topicText(std::int32_t topic)
{
    if (helpFile.isEmpty())
        return u"このプログラムにはヘルプ ファイルがありません。\n(トピック番号: %1)"_s.arg(topic);
    // A file that can't be read and a topic that isn't in it give the same notice.
    return readTopic(topic).value_or(u"ヘルプ ファイルにこのトピックはありません。\n(トピック番号: %1)"_s.arg(topic));
}

} // namespace

void setHelpFile(const QString& windowsPath) { helpFile = windowsPath; }

void showHelpTopic(QWidget& widget, std::int32_t topic)
{
    QWhatsThis::showText(widget.mapToGlobal(QPoint(widget.width() / 2, widget.height())), topicText(topic), &widget);
}

} // namespace rt

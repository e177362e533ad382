// Numbered files, and the bytes of a saved object.
#include <QCryptographicHash>
#include <QtEndian>

#include "runtime/language/files.h"
#include "runtime/services/object_codec.h"
#include "runtime/services/stroke.h"
#include "tests/support/lesson_fixture.h"

using testing_support::errorNumberOf;

namespace {

// An odd width, so that the rows of an image are padded and those of the file are not.
rt::OleObject smallLink()
{
    QImage picture(5, 3, QImage::Format_RGB32);
    // Column i % 5 and row i / 5 give each of the 15 pixels a different colour, so swapped rows,
    // columns or colour channels would show.
    for (int i = 0; i < 15; ++i)
        picture.setPixel(i % 5, i / 5, qRgb(i, 255 - i, 16 * i));
    return {picture, u"C:\\絵\\a.bmp"_s};
}

// fromRawData() does not copy, so the decoder reads straight from `exact`, which has to live until
// the call returns. The result is 0 if decoding raises no error.
int errorOfReading(const QByteArray& bytes)
{
    // A copy of exactly that length, so that the sanitizer sees any read beyond it.
    const std::vector<char> exact(bytes.begin(), bytes.end());
    return errorNumberOf([&] { rt::decodeObject(QByteArray::fromRawData(exact.data(), qsizetype(exact.size()))); });
}

TEST(NumberedFiles, ANumberIsTakenWhileItsFileIsOpen)
{
    const QString path = u"C:\\file"_s;
    {
        // The same path may be open under two numbers at once; it is the number that is taken. The
        // two objects hold theirs until the block ends.
        const rt::BinaryFile first(path, 1), last(path, 511);
        EXPECT_EQ(errorNumberOf([&] { rt::BinaryFile again(path, 1); }), 55);
        // The lowest free number is given out: 2 while 1 is in use, and 1 again after the block.
        EXPECT_EQ(rt::FreeFile(), 2);
    }
    EXPECT_EQ(rt::FreeFile(), 1);
    // Number 511 was released with its object, so asking for it is now error 52.
    EXPECT_EQ(errorNumberOf([] { rt::BinaryFile::numbered(511); }), 52);
}

// Goes through all four pairs of kind and version, since the picture and the source must survive
// in each.
TEST(ObjectCodec, ReadsBackBothVersionsLinkedOrEmbedded)
{
    for (const rt::OleObject& object : {smallLink(), smallLink().embedded()})
        for (const auto version : {rt::ObjectVersion::Ole1, rt::ObjectVersion::Current}) {
            const rt::OleObject read = rt::decodeObject(rt::encodeObject(object, version));
            EXPECT_EQ(read.picture, object.picture);
            EXPECT_EQ(read.source, object.source);
        }
}

TEST(ObjectCodec, RefusesAFileCutOrDamagedAnywhere)
{
    const QByteArray whole = rt::encodeObject(smallLink());
    EXPECT_EQ(errorOfReading(whole + 'x'), 321);
    // Tries every shorter length, from nothing up to one byte too few, and at each position flips
    // one bit at a time, so no single byte may go unchecked.
    for (qsizetype at = 0; at < whole.size(); ++at) {
        EXPECT_EQ(errorOfReading(whole.left(at)), 321) << "cut at " << at;
        for (int bit = 0; bit < 8; ++bit) {
            QByteArray damaged = whole;
            damaged[at] = char(damaged[at] ^ (1 << bit));
            EXPECT_EQ(errorOfReading(damaged), 321) << "damaged at " << at;
        }
    }
}

TEST(ObjectCodec, RefusesFalseClaimsUnderAValidDigest)
{
    // Version, width, height and path length, in front of 15 pixels.
    const auto errorOfClaiming = [](std::array<quint32, 4> claim) {
        // Takes off the 32 bytes of the SHA-256 digest. The four claims then overwrite bytes 8 to
        // 23 and a new digest is added, so that the claims themselves are judged and not a digest
        // that no longer fits.
        QByteArray bytes = rt::encodeObject(smallLink().embedded()).chopped(32);
        qToBigEndian<quint32>(claim.data(), 4, bytes.data() + 8);
        return errorOfReading(bytes + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
    };
    // True claims pass, which shows that the rebuilt file is otherwise valid and the refusals
    // below come from the claims.
    EXPECT_EQ(errorOfClaiming({2, 5, 3, 0}), 0);
    // The 15 pixels take 45 bytes. A size of 65536 by 65536 wraps to 0 in 32 bits, and a path of
    // 45 would then seem to fit. In the last one, 4 × 4 pixels take 48 bytes, and 48 + 0xFFFFFFFD
    // wraps to 45.
    const std::array<quint32, 4> claims[] = {
        {3, 5, 3, 0},          {2, 4096, 4096, 0}, {2, 0xFFFFFFFF, 0xFFFFFFFF, 0},
        {2, 65536, 65536, 45}, {2, 0, 3, 45},      {2, 4, 4, 0xFFFFFFFD}, // adds up in 32 bits
    };
    for (const auto& claim : claims)
        EXPECT_EQ(errorOfClaiming(claim), 321) << testing::PrintToString(claim);
}

TEST(Strokes, ComeBackWholeOrNotAtAll)
{
    const rt::Stroke stroke{Qt::red, QPolygon({{1, 2}, {30, 40}, {-5, 7}})};
    const QByteArray bytes = stroke.toBytes();
    EXPECT_EQ(rt::Stroke::fromBytes(bytes).points, stroke.points);
    EXPECT_EQ(rt::Stroke::fromBytes(bytes).colour, stroke.colour);
    // Too short, too long, empty or filled with a senseless value: each must give a stroke without
    // points, not part of one.
    for (const QByteArray& broken : {bytes.left(bytes.size() - 3), bytes + "x", QByteArray(), QByteArray(40, '\xff')})
        EXPECT_TRUE(rt::Stroke::fromBytes(broken).points.isEmpty());
}

} // namespace

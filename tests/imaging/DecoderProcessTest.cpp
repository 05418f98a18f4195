#include "common/QLPaths.h"
#include "imaging/QLDecoderProcess.h"
#include "imaging/QLPicture.h"
#include "support/TestFolder.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

// The game's side of the decoder process: whatever the process does, the
// game gets a picture or a clear refusal, and never more than it checked.

namespace
{
QByteArray SmallPng()
{
    QImage image(6, 4, QImage::Format_RGB888);
    image.fill(QColor(200, 100, 50));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A stand-in for the decoder: a shell script that answers on its standard
// output (the socket) with the bytes given, in the octal escapes of printf.
struct TFakeDecoder {
    const char *Name;
    const char *Script;
    std::optional<TPictureFault> Fault; // nothing: a picture too large
};

void PrintTo(const TFakeDecoder &fake, std::ostream *out)
{
    *out << fake.Name;
}

class DecoderProcess : public testing::TestWithParam<TFakeDecoder>
{
protected:
    void TearDown() override { SetDecoderProgram(QStringLiteral(QUILORA_DECODER_PATH)); }
    TTestFolder Folder;
};

// Ready, then Size (a 6 x 4 picture as declared), in the channel's tags.
#define READY "\\001"
#define SIZE_6x4 "\\003\\006\\000\\000\\000\\004\\000\\000\\000"

TEST_P(DecoderProcess, EndsInAClearRefusal)
{
    const TFakeDecoder &fake = GetParam();
    const QString program = Folder.Path(QStringLiteral("decoder"));
    if (fake.Script) {
        Folder.Write(QStringLiteral("decoder"), QByteArray("#!/bin/sh\n") + fake.Script + '\n');
        QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    SetDecoderProgram(program);
    try {
        DecodeInDecoderProcess(SmallPng(), TPictureFormat::Png, QStringLiteral("fixture.png"));
        FAIL() << "a picture came back";
    } catch (const TPictureTooLarge &error) {
        EXPECT_FALSE(fake.Fault.has_value()) << error.Message().toStdString();
    } catch (const TPictureError &error) {
        ASSERT_TRUE(fake.Fault.has_value()) << error.Message().toStdString();
        EXPECT_EQ(int(error.Fault()), int(*fake.Fault)) << error.Message().toStdString();
        EXPECT_TRUE(error.Message().contains(QLatin1String("fixture.png"))) << error.Message().toStdString();
    }
}

// Each waits for the file before it answers, and lingers after its answer,
// as the real one would; the game ends it.
#define ANSWER(bytes) "printf '" READY "'; head -c 1 >/dev/null; printf '" bytes "'; exec sleep 30"

INSTANTIATE_TEST_SUITE_P(
    Fakes, DecoderProcess,
    testing::Values(
        TFakeDecoder{"Missing", nullptr, TPictureFault::DecoderMissing},
        TFakeDecoder{"EndsAtOnce", "exit 3", TPictureFault::DecoderFailed},
        TFakeDecoder{"AnswersNonsense", ANSWER("\\077\\077"), TPictureFault::DecoderFailed},
        TFakeDecoder{"Crashes", "printf '" READY "'; head -c 1 >/dev/null; kill -SEGV $$",
                     TPictureFault::DecoderFailed},
        // Held to a second of processor time while it reads the header.
        TFakeDecoder{"RunsForEver", "printf '" READY "'; while :; do :; done", TPictureFault::OverTime},
        TFakeDecoder{"DeclaresTooLarge", ANSWER("\\003\\040\\116\\000\\000\\040\\116\\000\\000"), std::nullopt},
        // More pixels than it declared: the game reads none of them.
        TFakeDecoder{"SendsMoreThanDeclared", ANSWER(SIZE_6x4 "\\005\\014\\000\\000\\000\\010\\000\\000\\000"),
                     TPictureFault::DecoderFailed},
        // As many pixels as declared, but in another shape than either way round.
        TFakeDecoder{"AnswersInAnotherShape", ANSWER(SIZE_6x4 "\\005\\010\\000\\000\\000\\003\\000\\000\\000"),
                     TPictureFault::DecoderFailed},
        // Its own refusal, told in the game's words.
        TFakeDecoder{"RefusesEmpty", ANSWER("\\006\\001\\000"), TPictureFault::Empty},
        TFakeDecoder{"RefusesWithAnUnknownFault", ANSWER("\\006\\310\\000"), TPictureFault::DecoderFailed}),
    [](const testing::TestParamInfo<TFakeDecoder> &info) { return std::string(info.param.Name); });

TEST(DecoderProcessReal, DecodesThePixels)
{
    const QImage image = DecodeInDecoderProcess(SmallPng(), TPictureFormat::Png, QStringLiteral("small.png"));
    ASSERT_EQ(image.size(), QSize(6, 4));
    EXPECT_EQ(image.format(), QImage::Format_BGR888);
    EXPECT_EQ(image.pixelColor(5, 3), QColor(200, 100, 50));
}

TEST(DecoderProcessReal, TellsItsRefusalInTheGamesWords)
{
    QByteArray damaged = SmallPng();
    damaged.truncate(40);
    try {
        DecodeInDecoderProcess(damaged, TPictureFormat::Png, QStringLiteral("cut.png"));
        FAIL() << "a cut-short PNG was decoded";
    } catch (const TPictureError &error) {
        EXPECT_EQ(int(error.Fault()), int(TPictureFault::PngDamaged));
        EXPECT_EQ(error.Message(), PictureFaultReason(TPictureFault::PngDamaged, {})
                                       .prepend(QStringLiteral("The picture \"cut.png\" cannot be read: ")));
    }
}
} // namespace

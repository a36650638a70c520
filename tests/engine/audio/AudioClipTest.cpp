/*
 * Feeds WAV files built in memory, and samples made on demand, to AudioClip and checks the decoded
 * samples or the refusal. Wav writes a file through Put16 and Put32, and the tests then vary its
 * fields or damage its bytes. A refusal must give both a null clip and one error line, which
 * LogCapture counts.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

using namespace engine;

namespace {

// Lowest byte first, as RIFF stores numbers: 8000 (0x1F40) becomes 40 1F 00 00.
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

// A RIFF/WAVE file with a format chunk, an odd-sized chunk to skip, and a data chunk.
std::vector<std::uint8_t> Wav(std::uint16_t format, std::uint16_t channels, std::uint32_t rate,
                              std::uint16_t bits, const std::vector<std::uint8_t>& data) {
    // The RIFF size stays zero. ReadsPcmWav expects such files to load, so the reader must not
    // depend on it.
    std::vector<std::uint8_t> b = {'R', 'I', 'F', 'F', 0,   0,   0,   0,
                                   'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    // The six fields that follow take 2 + 2 + 4 + 4 + 2 + 2 = 16 bytes.
    Put32(b, 16);
    Put16(b, format);
    Put16(b, channels);
    Put32(b, rate);
    // Bytes per second, then bytes per frame: 8000 Hz, stereo and 16 bits give 32000 and 4.
    Put32(b, rate * channels * bits / 8);
    Put16(b, static_cast<std::uint16_t>(channels * bits / 8));
    Put16(b, bits);
    b.insert(b.end(), {'L', 'I', 'S', 'T'});
    // The chunk declares 3 bytes though 4 follow, since RIFF leaves the pad byte out of the size.
    // A reader that skipped only 3 would miss the data chunk's name.
    Put32(b, 3);
    b.insert(b.end(), {'a', 'b', 'c', 0});  // padded to even
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    Put32(b, static_cast<std::uint32_t>(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

TEST(AudioClip, ReadsPcmWav) {
    // Eight bytes are four 16-bit samples, so two stereo frames. The values cover both signs and
    // both ends of the range.
    const auto stereo = AudioClip::FromWav(
        Wav(1, 2, 8000, 16, {0x01, 0x00, 0xff, 0xff, 0x00, 0x80, 0xff, 0x7f}), "beep", "beep.wav");
    ASSERT_TRUE(stereo);
    EXPECT_EQ(stereo->channels, 2);
    EXPECT_EQ(stereo->frames(), 2);
    EXPECT_EQ(stereo->samples(), (std::vector<std::int16_t>{1, -1, -32768, 32767}));
    EXPECT_FLOAT_EQ(stereo->length(), 2.0f / 8000.0f);

    // 8-bit WAV samples are unsigned around 128, so each becomes (v - 128) * 256: 0 gives -32768
    // and 255 gives 32512.
    const auto mono8 = AudioClip::FromWav(Wav(1, 1, 22050, 8, {0, 128, 255}), "click", "click.wav");
    ASSERT_TRUE(mono8);
    EXPECT_EQ(mono8->samples(), (std::vector<std::int16_t>{-32768, 0, 127 << 8}));
}

TEST(AudioClip, RefusesBrokenFilesNamingThem) {
    std::vector<std::uint8_t> truncated = Wav(1, 1, 8000, 16, {1, 0, 2, 0});
    // One byte of data is left where the chunk still declares four.
    truncated.resize(truncated.size() - 3);
    std::vector<std::uint8_t> noData = Wav(1, 1, 8000, 16, {});
    // With no samples, the chunk's name and size are the last eight bytes.
    noData[noData.size() - 8] = 'x';  // the data chunk renamed
    struct Case {
        std::vector<std::uint8_t> bytes;
        const char* why;
    };
    const Case cases[] = {
        {{'R', 'I', 'F', 'F'}, "not a RIFF/WAVE file"},
        {truncated, "chunk 'data' runs past the end of the file"},
        {Wav(3, 1, 8000, 32, {0, 0, 0, 0}), "only 8- and 16-bit PCM"},
        {Wav(1, 0, 8000, 16, {}), "bad frequency or channel count"},
        {Wav(1, 1, 0, 16, {}), "bad frequency or channel count"},
        {noData, "no data chunk"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the expected count at one.
        LogCapture log;
        EXPECT_EQ(AudioClip::FromWav(c.bytes, "x", "sounds/x.wav"), nullptr) << c.why;
        EXPECT_EQ(log.Count(LogLevel::Error,
                            std::string("Audio clip 'sounds/x.wav' cannot be read: ") + c.why),
                  1)
            << c.why;
    }
    LogCapture log;
    EXPECT_EQ(AudioClip::LoadWav("/nonexistent/none.wav"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "/nonexistent/none.wav"), 1);
    // Three samples do not fill whole stereo frames.
    EXPECT_EQ(AudioClip::Create("odd", 8000, 2, {1, 2, 3}), nullptr);
}

}  // namespace

// A deferred clip knows its length before its samples exist, makes them once, on the first ask,
// and is silent (with an error line) when its maker returns the wrong number of them.
TEST(AudioClip, ADeferredClipMakesItsSamplesOnceWhenFirstAskedFor) {
    int made = 0;
    // Three frames at 100 a second last 0.03 s, and two channels make that six samples.
    const auto clip = AudioClip::Deferred("tone", 100, 2, 3, [&made] {
        ++made;
        return std::vector<std::int16_t>{1, 2, 3, 4, 5, 6};
    });
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 0.03f);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(clip->samples(), (std::vector<std::int16_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(clip->samples().size(), 6u);
    EXPECT_EQ(made, 1);

    LogCapture log;
    const auto wrong =
        AudioClip::Deferred("short", 100, 1, 4, [] { return std::vector<std::int16_t>{9}; });
    // The silence has the promised four samples, so the length told earlier still holds.
    EXPECT_EQ(wrong->samples(), std::vector<std::int16_t>(4, 0));
    EXPECT_EQ(log.Count(LogLevel::Error, "'short' was made with 1 samples instead of 4"), 1);
    // A zero frequency is refused at creation, before any samples are asked for.
    EXPECT_FALSE(AudioClip::Deferred("bad", 0, 1, 4, [] { return std::vector<std::int16_t>{}; }));
}

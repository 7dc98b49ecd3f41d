// Read aloud in writer, headless: F12 speaks what is on top into
// ZESTA_SPEECH_OUT's WAV files and the trace's `speak` lines; F12 again or
// any other key stops it; SPEECH.CFG's auto, off and voice lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/writer/progress_run.h"
#include "lib/draft/draft.h"
#include "lib/student/work_file.h"

namespace fs = std::filesystem;

namespace {

using e2e::has;
using e2e::WriterLesson;
using e2e::WriterResult;

struct Wav {
    std::size_t samples = 0;
    double rms = 0;
};

// The samples of a 16-bit mono WAV file as wav_file.cpp writes it.
Wav wav_read(const std::string& path) {
    const std::string bytes = e2e::read_file(path);
    Wav wav;
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(36, 4, "data") != 0)
        return wav;
    wav.samples = (bytes.size() - 44) / 2;
    double sum = 0;
    for (std::size_t i = 0; i < wav.samples; ++i) {
        int16_t sample;
        std::memcpy(&sample, bytes.data() + 44 + 2 * i, 2);
        sum += static_cast<double>(sample) * sample;
    }
    wav.rms = wav.samples > 0 ? std::sqrt(sum / static_cast<double>(wav.samples)) : 0;
    return wav;
}

// Speech well above silence: espeak's voice has an RMS in the thousands.
constexpr double audible_rms = 300;

class Speaking {
  public:
    explicit Speaking(const WriterLesson& lesson) : lesson_(lesson) {
        fs::create_directories(out());
    }
    std::string out() const { return lesson_.folder() + "/speech"; }
    WriterResult run(const std::string& keys, std::map<std::string, std::string> environment = {}) {
        environment["ZESTA_SPEECH_OUT"] = out();
        return lesson_.run(keys, environment);
    }
    std::vector<Wav> wavs() const {
        std::vector<Wav> found;
        for (int n = 1; fs::exists(wav_path(n)); ++n) found.push_back(wav_read(wav_path(n)));
        return found;
    }

  private:
    const WriterLesson& lesson_;
    std::string wav_path(int n) const {
        char name[16];
        std::snprintf(name, sizeof name, "/%03d.wav", n);
        return out() + name;
    }
};

// Welcome message, its help (F1), the topic answer's box: F12 at each.
TEST(ReadAloudE2E, F12SpeaksTheMessageTheHelpAndTheTypedAnswer) {
    WriterLesson lesson;
    Speaking speaking(lesson);
    const WriterResult result = speaking.run(
        "Space F12 wait:200 F1 F12 wait:400 Space Space Space Space Space Enter \"dolphins\" F12 "
        "wait:100 F1 F12 wait:400");
    EXPECT_EQ(result.status(), 3) << result.run.err;
    const std::vector<std::string> spoken = result.trace_lines("speak");
    ASSERT_EQ(spoken.size(), 4u) << result.trace();
    // The box's help over it is what is on top.
    EXPECT_FALSE(has(spoken[3], "dolphins")) << spoken[3];
    EXPECT_TRUE(has(spoken[0], "speak \"Welcome to Zesta! Today you are going to write"))
        << spoken[0];
    EXPECT_FALSE(has(spoken[1], "Welcome to Zesta!")) << spoken[1];  // the help, not the message
    EXPECT_EQ(spoken[2], "speak \"dolphins\"");
    const std::vector<Wav> wavs = speaking.wavs();
    ASSERT_EQ(wavs.size(), 4u);
    for (const Wav& wav : wavs) EXPECT_GT(wav.rms, audible_rms);
    // One word is shorter than a message.
    EXPECT_LT(wavs[2].samples * 3, wavs[0].samples);
}

TEST(ReadAloudE2E, F12AgainAndAnyOtherKeyStopTheSpeech) {
    WriterLesson lesson;
    Speaking speaking(lesson);
    // F12 F12 at once: the second stops the first; then F12 and Space (which
    // also goes on to the next message, so the lesson moves).
    const WriterResult result = speaking.run("Space F12 F12 F12 Space snap:next");
    EXPECT_EQ(result.status(), 3) << result.run.err;
    EXPECT_EQ(result.trace_lines("speak").size(), 4u) << result.trace();
    EXPECT_EQ(result.trace_lines("speak stop").size(), 2u) << result.trace();
    EXPECT_FALSE(has(result.snap("next"), "Welcome to Zesta!"));
    // Once a text has been spoken a key stops nothing. (A lesson of its own:
    // the first run signed Ann Lee in.)
    WriterLesson again;
    const WriterResult later = Speaking(again).run("Space F12 wait:300 Space");
    EXPECT_TRUE(later.trace_lines("speak stop").empty()) << later.trace();
}

TEST(ReadAloudE2E, F12NeverReachesTheLessonAndChangesNoScreen) {
    WriterLesson without, lesson;
    const WriterResult plain = without.run("Space snap:a Space snap:b");
    Speaking speaking(lesson);
    const WriterResult with_f12 = speaking.run("Space snap:a F12 wait:300 Space snap:b");
    EXPECT_EQ(plain.snap("a"), with_f12.snap("a"));
    EXPECT_EQ(plain.snap("b"), with_f12.snap("b"));
    EXPECT_EQ(plain.steps(), with_f12.steps());
}

// The Save & Exit question reads its keys itself: F12 reads it, no beep.
TEST(ReadAloudE2E, F12ReadsTheExitQuestion) {
    WriterLesson lesson;
    const WriterResult result = Speaking(lesson).run("Space S-F10 F12 wait:100 \"n\" snap:back");
    EXPECT_EQ(result.trace_lines("speak"),
              std::vector<std::string>{"speak \"Are you sure that you want to exit now? (Y/N)\""});
    EXPECT_TRUE(result.trace_lines("beep").empty()) << result.trace();
    EXPECT_TRUE(has(result.snap("back"), "Welcome to Zesta!"));
}

TEST(ReadAloudE2E, AutoSpeaksEachMessageOnceInOrderAndAKeyStopsOne) {
    WriterLesson lesson;
    e2e::write_file(lesson.file("SPEECH.CFG"), "auto\r\n");
    Speaking speaking(lesson);
    // The second message is cut short by Space at once; the others finish.
    const WriterResult result = speaking.run("Space wait:300 Space Space wait:300 snap:third");
    EXPECT_EQ(result.status(), 3) << result.run.err;
    // The sign-in's prompts come first, each cut short by its answer.
    std::vector<std::string> messages = result.trace_lines("speak \"");
    while (!messages.empty() && !has(messages.front(), "Welcome")) messages.erase(messages.begin());
    ASSERT_EQ(messages.size(), 3u) << result.trace();
    EXPECT_TRUE(has(messages[0], "Welcome to Zesta!"));
    EXPECT_TRUE(has(messages[1], "A paragraph is a group of sentences"));
    EXPECT_TRUE(has(messages[2], "Zesta will help you every step of the way"));
    const std::string trace = result.trace();
    const std::size_t second = trace.find(messages[1]);
    EXPECT_EQ(trace.find("speak stop", second), trace.rfind("speak stop")) << trace;
    EXPECT_NE(trace.find("speak stop", second), std::string::npos) << trace;
    EXPECT_TRUE(has(result.snap("third"), "Zesta will help you"));
    for (const Wav& wav : speaking.wavs()) EXPECT_GT(wav.rms, audible_rms);
}

TEST(ReadAloudE2E, AutoReadsTextsThatAppearTogetherOneAfterTheOther) {
    WriterLesson lesson;
    e2e::write_file(lesson.file("SPEECH.CFG"), "auto\n");
    // At the theme chooser its instruction and question appear at once.
    const WriterResult result = Speaking(lesson).run("Space Space Space Space Space wait:300");
    const std::string trace = result.trace();
    const std::size_t instruction = trace.find("speak \"Use arrow keys to move pointer.");
    const std::size_t question = trace.find("speak \"Which topic would you like to write about?\"");
    ASSERT_NE(instruction, std::string::npos) << trace;
    ASSERT_NE(question, std::string::npos) << trace;
    EXPECT_LT(instruction, question);
    EXPECT_EQ(trace.substr(instruction, question - instruction).find("speak stop"),
              std::string::npos)
        << trace;
}

TEST(ReadAloudE2E, OffSpeaksNothingAndF12StillNeverReachesTheLesson) {
    WriterLesson lesson;
    e2e::write_file(lesson.file("SPEECH.CFG"), "off\n");
    Speaking speaking(lesson);
    const WriterResult result = speaking.run("Space F12 F12 snap:a");
    EXPECT_TRUE(result.trace_lines("speak").empty()) << result.trace();
    EXPECT_TRUE(speaking.wavs().empty());
    EXPECT_TRUE(has(result.snap("a"), "Welcome to Zesta!"));
    // A station's ZESTA_SPEECH overrides the lesson's file.
    WriterLesson other;
    e2e::write_file(other.file("SPEECH.CFG"), "off\n");
    const WriterResult station = Speaking(other).run("Space F12", {{"ZESTA_SPEECH", "key"}});
    EXPECT_EQ(station.trace_lines("speak").size(), 1u) << station.trace();
}

TEST(ReadAloudE2E, AMissingVoiceTurnsReadAloudOffAndTheLessonRuns) {
    WriterLesson lesson;
    e2e::write_file(lesson.file("SPEECH.CFG"), "auto\nno-such-voice\n");
    Speaking speaking(lesson);
    const WriterResult result = speaking.run("Space F12 Space snap:a");
    EXPECT_EQ(result.status(), 3);
    EXPECT_TRUE(has(result.run.err,
                    "Read aloud is off: espeak-ng has no voice \"no-such-voice\".\n"))
        << result.run.err;
    EXPECT_EQ(result.run.err.find("Read aloud is off"), result.run.err.rfind("Read aloud is off"));
    EXPECT_TRUE(result.trace_lines("speak").empty());
    EXPECT_TRUE(has(result.snap("a"), "A paragraph is a group of sentences"));
}

TEST(ReadAloudE2E, BadSettingsAreNamedAndTheDefaultsUsed) {
    WriterLesson lesson;
    e2e::write_file(lesson.file("SPEECH.CFG"), "loud\nen\n900\n");
    Speaking speaking(lesson);
    const WriterResult result = speaking.run("Space F12 wait:300");
    EXPECT_TRUE(has(result.run.err, "SPEECH.CFG:1: \"loud\" is not key, auto or off; key is used"))
        << result.run.err;
    EXPECT_TRUE(has(result.run.err, "SPEECH.CFG:3: the rate must be a number from 80 to 450"));
    EXPECT_EQ(result.trace_lines("speak").size(), 1u);
}

TEST(ReadAloudE2E, TheOrganizingPagesReadTheDraftParagraph) {
    e2e::ProgressLesson lesson;
    Speaking speaking(lesson);
    const WriterResult result = speaking.run(e2e::demo_keys_to_last_page() + " F12 wait:600");
    const std::vector<std::string> spoken = result.trace_lines("speak");
    ASSERT_EQ(spoken.size(), 1u) << result.trace();
    // The demo walk's topic sentence opens the draft.
    EXPECT_TRUE(has(spoken[0], "dolphins")) << spoken[0];
    const std::vector<Wav> wavs = speaking.wavs();
    ASSERT_EQ(wavs.size(), 1u);
    EXPECT_GT(wavs[0].rms, audible_rms);
}

// The output screen, reached by resuming a work file saved there.
TEST(ReadAloudE2E, TheOutputScreenReadsTheParagraph) {
    e2e::ProgressLesson lesson;
    lesson.write_script({"//title", "A Small Lesson", "", "//sections", "Finishing Up", "",
                         "//Finishing Up", "Here is your paragraph.", "//print/save", "//end"});
    const std::vector<std::string> sentences = {"Dolphins are smart animals.", "They live in pods."};
    zesta::WorkFile work;
    work.resume.line_count = 5;
    work.resume.notepad_count = work.resume.draft_count = 2;
    work.lists.draft_count = 2;
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        zesta::list_entry_set(work.lists.notepad[i], sentences[i]);
        work.lists.draft_position[i] = static_cast<uint8_t>(i + 1);
    }
    zesta::list_entry_set(work.answer, "dolphins");
    zesta::list_entry_set(work.save_name, "STUDENTS\\");
    const zesta::WorkFileBytes bytes = zesta::work_file_encode(work);
    e2e::write_file(lesson.data_folder() + "/SAVEDWRK", std::string(bytes.data(), bytes.size()));
    lesson.write_records({e2e::student("Ann Lee", "", {2026, 3, 1}, ".\\SAVEDWRK")});
    lesson.sign_in = e2e::sign_in_keys("Ann Lee") + " Enter";  // resume
    Speaking speaking(lesson);
    const WriterResult result = speaking.run("Space wait:100 F12 wait:600");
    const std::vector<std::string> spoken = result.trace_lines("speak");
    ASSERT_EQ(spoken.size(), 1u) << result.trace();
    EXPECT_EQ(spoken[0], "speak \"Dolphins are smart animals. They live in pods.\"");
}

}  // namespace

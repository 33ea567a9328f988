#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/msgbox.h"
#include "i18n/i18n.h"

namespace {

app::MessageBox g_seen;
int g_answer = 0;
int g_calls = 0;

int answer(const app::MessageBox& box) {
    g_seen = box;
    ++g_calls;
    return g_answer;
}

}  // namespace

TEST(MessageBox, CrashQuestionOffersSendAndDiscard) {
    app::setMessageBoxHandler(answer);
    struct Case {
        int answer;
        app::CrashAnswer expect;
    };
    // -1: no box could be shown; the report is neither mailed nor thrown
    // away unseen.
    const Case cases[] = {{.answer = 1, .expect = app::CrashAnswer::Send},
                          {.answer = 0, .expect = app::CrashAnswer::Discard},
                          {.answer = -1, .expect = app::CrashAnswer::Unanswered}};
    for (const Case& c : cases) {
        g_answer = c.answer;
        EXPECT_EQ(app::askToSendCrashReport(nullptr), c.expect) << c.answer;
    }
    EXPECT_EQ(g_seen.kind, app::MessageBox::Warning);
    EXPECT_STREQ(g_seen.title.c_str(), i18n::T("crash.title"));
    EXPECT_STREQ(g_seen.buttons.at(0).text.c_str(), i18n::T("crash.send"));
    ASSERT_EQ(g_seen.buttons.size(), 2u);
    EXPECT_EQ(g_seen.buttons[0].id, 1);
    EXPECT_TRUE(g_seen.buttons[0].returnDefault);
    EXPECT_FALSE(g_seen.buttons[0].escapeDefault);
    EXPECT_EQ(g_seen.buttons[1].id, 0);
    EXPECT_TRUE(g_seen.buttons[1].escapeDefault);
    app::setMessageBoxHandler(nullptr);
}

TEST(MessageBox, RefusedStartsArePlainNotices) {
    const app::MessageBox running = app::alreadyRunningBox();
    EXPECT_EQ(running.kind, app::MessageBox::Information);
    EXPECT_EQ(running.parent, nullptr);
    EXPECT_TRUE(running.buttons.empty());
    EXPECT_EQ(running.title, i18n::T("instance.title"));
    // No lock at all is not a second copy: its own text, naming the folder.
    const app::MessageBox none = app::noLockBox("/data/dir");
    EXPECT_EQ(none.parent, nullptr);
    EXPECT_TRUE(none.buttons.empty());
    EXPECT_NE(none.text.find("\u2068/data/dir\u2069"), std::string::npos) << none.text;
    EXPECT_EQ(none.text.find("already"), std::string::npos) << none.text;
    // Too few resources: an error naming the limit.
    const app::MessageBox limits = app::resourcesBox("ulimit -u: 4 < 61");
    EXPECT_EQ(limits.kind, app::MessageBox::Error);
    EXPECT_EQ(limits.parent, nullptr);
    EXPECT_TRUE(limits.buttons.empty());
    EXPECT_NE(limits.text.find("\u2068ulimit -u: 4 < 61\u2069"), std::string::npos) << limits.text;
}

TEST(MessageBox, NewerFormatCopiesAreNamed) {
    app::setMessageBoxHandler(answer);
    g_calls = 0;
    app::tellNewerFormat(nullptr, {"/d/saves.dat.format2", "/d/settings.dat.format3"});
    EXPECT_EQ(g_calls, 2);
    EXPECT_NE(g_seen.text.find("/d/settings.dat.format3"), std::string::npos) << g_seen.text;
    app::setMessageBoxHandler(nullptr);
}

// SDL's own box draws the isolating marks around a path as boxes and never
// wraps, so a long notice ran off the screen: its text loses the marks and is
// broken at spaces, counted in characters, never inside a word.
TEST(MessageBox, SdlBoxTextsLoseTheMarksAndWrap) {
    struct Case {
        const char* note;
        std::string text;
        std::size_t columns;
        std::string expect;
    };
    const Case cases[] = {
        {"marks go", "kept: \u2068/d/crash_report.txt\u2069.", 72, "kept: /d/crash_report.txt."},
        {"short stays", "one two three", 72, "one two three"},
        {"broken at the last space", "one two three four", 9, "one two\nthree\nfour"},
        {"a long word stays whole", "a /very/long/path/without/spaces b", 8, "a\n/very/long/path/without/spaces\nb"},
        {"its own breaks count", "one two\nthree four", 9, "one two\nthree\nfour"},
        {"characters, not bytes", "\u0441\u043b\u043e\u0432\u043e \u0441\u043b\u043e\u0432\u043e", 11,
         "\u0441\u043b\u043e\u0432\u043e \u0441\u043b\u043e\u0432\u043e"},
    };
    for (const Case& c : cases) EXPECT_EQ(app::sdlBoxText(c.text, c.columns), c.expect) << c.note;

    // The longest notice, every line within the default width.
    const std::string shown =
        app::sdlBoxText(app::textWithPath("crash.not_sent", "/home/someone/.local/share/ovTarnwickMoltaven/crash_report.txt"));
    EXPECT_EQ(shown.find("\u2068"), std::string::npos) << shown;
    std::istringstream lines(shown);
    for (std::string line; std::getline(lines, line);) {
        std::size_t characters = 0;
        for (const char b : line) characters += (static_cast<unsigned char>(b) & 0xC0) != 0x80;
        EXPECT_LE(characters, 72u) << line;
    }
    EXPECT_NE(shown.find('\n'), std::string::npos) << shown;
}

#include <gtest/gtest.h>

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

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

TEST(MessageBox, AlreadyRunningIsAPlainNotice) {
    app::setMessageBoxHandler(answer);
    g_calls = 0;
    app::showAlreadyRunning();
    EXPECT_EQ(g_calls, 1);
    EXPECT_EQ(g_seen.kind, app::MessageBox::Information);
    EXPECT_EQ(g_seen.parent, nullptr);
    EXPECT_TRUE(g_seen.buttons.empty());
    app::setMessageBoxHandler(nullptr);
}

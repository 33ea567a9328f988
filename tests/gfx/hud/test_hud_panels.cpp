// The side panels on the GPU layer in recording mode: both panels where
// they fit and none where they do not, one repaint per size or reserve
// change with the old texture dropped, painted ahead as the first frame
// draws them, icon rows that fill from the right in right-to-left
// languages.
#include <gtest/gtest.h>

#include <cairo.h>

#include <string>

#include "app/ctx.h"
#include "game/field.h"
#include "game/world.h"
#include "gfx/gpu/gpu.h"
#include "gfx/gpu/test_gpu_fixture.h"
#include "gfx/hud/hud.h"
#include "gfx/hud/panels.h"
#include "i18n/i18n.h"
#include "support/bundled_fonts.h"

namespace {

class Panels : public gputest::GpuTest {
protected:
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
    cairo_t* cr = cairo_create(surface);
    game::World world{0, game::Difficulty::Normal, game::Loadout{}, 3, 0, 0, game::World::levelSeed(0, 0)};

    ~Panels() override {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    app::Ctx frame(double w, double h, double u) {
        app::Ctx c;
        c.overlay = cr;  // only measured with
        c.w = w;
        c.h = h;
        c.uiScale = u;
        return c;
    }
    // The panel blits of one call.
    std::vector<std::string> panelBlits(app::Ctx ctx) {
        gfx::gpuRecordStart(false);
        gfx::drawPanels(ctx, gfx::fieldView(ctx), world, 1.0, 0);
        std::vector<std::string> keys;
        for (const gfx::GpuOp& op : gfx::gpuRecordLog())
            if (op.key.starts_with("hud.panel:")) keys.push_back(op.key);
        gfx::gpuRecordStop();
        return keys;
    }
};

TEST_F(Panels, BothMarginsOrNone) {
    const auto keys = panelBlits(frame(1280, 720, 1));
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_TRUE(keys[0].starts_with("hud.panel:0:370:720:1000"));
    EXPECT_TRUE(keys[1].starts_with("hud.panel:1:370:720:1000"));
    // 1280 at UI scale 2: the 370 px margin is under 190 x 2.
    EXPECT_TRUE(panelBlits(frame(1280, 720, 2)).empty());
}

TEST_F(Panels, RepaintOnceAndDropTheOld) {
    const auto first = panelBlits(frame(1280, 720, 1));
    ASSERT_EQ(first.size(), 2u);
    const auto second = panelBlits(frame(1600, 900, 1));
    ASSERT_EQ(second.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(first[i], second[i]);
        EXPECT_FALSE(gfx::gpuHas(first[i], 370, 720)) << "the old size's texture is dropped";
    }
    const int cached = gfx::gpuTextureCount();
    panelBlits(frame(1600, 900, 1));
    EXPECT_EQ(gfx::gpuTextureCount(), cached) << "an unchanged frame paints nothing new";

    // The touch reserve changes the columns: the art is painted anew.
    gfx::setTouchGeometry([](const gfx::UiFrame&, const gfx::View&, int c, double* x, double* y, double* r) {
        *x = c < 2 ? 100 : 1500;
        *y = 800;
        *r = 60;
    });
    gfx::setReserveSides(true);
    const auto reserved = panelBlits(frame(1600, 900, 1));
    gfx::setReserveSides(false);
    gfx::setTouchGeometry(nullptr);
    ASSERT_EQ(reserved.size(), 2u);
    EXPECT_NE(reserved[0], second[0]);
}

// A new size hands both panels to the painter threads, then waits for each
// or takes it back: the first frame draws both, and no job is left behind
// to paint them a second time.
TEST_F(Panels, ANewSizesPanelsAreDrawnAtOnceAndLeaveNoJob) {
    const auto keys = panelBlits(frame(1920, 1080, 1));
    ASSERT_EQ(keys.size(), 2u);
    for (const std::string& key : keys) EXPECT_FALSE(gfx::gpuAsyncBusy(key)) << key;
    const int cached = gfx::gpuTextureCount();
    gfx::gpuPumpAsync(8);
    EXPECT_EQ(panelBlits(frame(1920, 1080, 1)), keys);
    EXPECT_EQ(gfx::gpuTextureCount(), cached);
}

// Painted ahead (a flight to a level), the panels are the very pictures
// the level's first frame draws: it finds both cached and paints nothing.
TEST_F(Panels, PaintedAheadTheFirstFrameFindsThem) {
    gfx::gpuFakeAsync(true);
    const app::Ctx ctx = frame(1600, 900, 1);
    gfx::paintPanelsAhead(ctx, gfx::fieldView(ctx));
    ASSERT_EQ(gfx::gpuFakeAsyncLog().size(), 2u);
    for (const gfx::AsyncRequest& r : gfx::gpuFakeAsyncLog()) EXPECT_FALSE(r.urgent) << r.key;
    EXPECT_EQ(gfx::gpuFakeAsyncRun(2), 2);
    for (const gfx::AsyncRequest& r : gfx::gpuFakeAsyncLog()) EXPECT_TRUE(gfx::gpuHas(r.key, r.w, r.h)) << r.key;
    const auto keys = panelBlits(ctx);
    ASSERT_EQ(keys.size(), 2u);
    std::vector<std::string> asked;
    for (const gfx::AsyncRequest& r : gfx::gpuFakeAsyncLog())
        if (r.key.starts_with("hud.panel:")) asked.push_back(r.key);
    EXPECT_EQ(asked, (std::vector<std::string>{keys[1], keys[0]})) << "the first frame asked for a panel again";
    // Nothing is asked for where the panels do not fit.
    gfx::gpuFakeAsync(false);
    gfx::gpuFakeAsync(true);
    const app::Ctx narrow = frame(1280, 720, 2);
    gfx::paintPanelsAhead(narrow, gfx::fieldView(narrow));
    EXPECT_TRUE(gfx::gpuFakeAsyncLog().empty());
    gfx::gpuFakeAsync(false);
}

TEST_F(Panels, RightToLeftRowsFillFromTheRight) {
    world.loadout.bombs = 2;
    auto litSporeXs = [&] {
        gfx::gpuRecordStart(false);
        const app::Ctx ctx = frame(1280, 720, 1);
        gfx::drawPanels(ctx, gfx::fieldView(ctx), world, 1.0, 0);
        std::vector<double> xs;
        for (const gfx::GpuOp& op : gfx::gpuRecordLog())
            if (op.kind == gfx::GpuOpKind::BlitAdditive && op.rgb == 0xC040FF) xs.push_back(op.x + op.w / 2);
        gfx::gpuRecordStop();
        return xs;
    };
    i18n::setLanguage("en");
    const auto ltr = litSporeXs();
    i18n::setLanguage("ar");
    const auto rtl = litSporeXs();
    i18n::setLanguage("en");
    ASSERT_EQ(ltr.size(), 2u);
    ASSERT_EQ(rtl.size(), 2u);
    for (double x : ltr) EXPECT_LT(x, 185);
    for (double x : rtl) EXPECT_GT(x, 185);
}

TEST(PanelArt, PaintsBothPanels) {
    app::Ctx ctx;
    ctx.w = 1280;
    ctx.h = 720;
    ctx.uiScale = 1;
    const gfx::Lay L = gfx::layout(ctx, gfx::fieldView(ctx));
    for (int panel = 0; panel < 2; ++panel) {
        cairo_surface_t* a = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 370, 720);
        cairo_t* cr = cairo_create(a);
        gfx::paintPanelForTest(cr, L, panel);
        cairo_surface_flush(a);
        const unsigned char* d = cairo_image_surface_get_data(a);
        // Opaque wood in the middle of the panel.
        EXPECT_EQ(d[(360 * cairo_image_surface_get_stride(a)) + 185 * 4 + 3], 255) << panel;
        if (const char* dir = std::getenv("TM_SHOT_DIR"))
            cairo_surface_write_to_png(a, (std::string(dir) + "/panel_" + std::to_string(panel) + ".png").c_str());
        cairo_destroy(cr);
        cairo_surface_destroy(a);
    }
}

}  // namespace

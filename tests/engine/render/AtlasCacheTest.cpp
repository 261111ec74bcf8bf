/*
 * Checks that an atlas loaded through a cache folder equals one rasterised from the SVG files, and
 * that packing keeps sprites and their pixels. LoadDirectory leaves a .rgba file of pixels and a
 * .json record in the cache, and a later load reads that pair back if it still matches. The tests
 * change the pictures, the scale or the cached bytes and compare the outcome with a reference
 * atlas. TextureKeeper takes the renderer's place, so the bands LoadTexture uploads can be
 * compared as well. The AtlasPacking tests use Add and Pack directly, without files.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "RenderTestScene.h"
#include "engine/log/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SpriteAtlas.h"

namespace {

namespace fs = std::filesystem;

// A sprite folder with two pictures and an empty cache folder, both
// private to this process.
class AtlasCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time out of each
        // other's cache.
        root_ = fs::temp_directory_path() /
                ("taptail_atlas_cache_" + std::to_string(getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers of an earlier run with the same name would be counted as cached files.
        fs::remove_all(root_);
        // Makes the sprite folders only; the cache folder appears with the first load that is
        // given it.
        fs::create_directories(sprites() / "Board");
        Write("Board/Food.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20">)"
                                R"(<rect width="15" height="20" fill="#ff0000"/>)"
                                R"(<rect x="15" width="15" height="20" fill="#0000ff"/></svg>)");
        Write("dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                         R"(<circle cx="5" cy="5" r="5" fill="#00ff00"/></svg>)");
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path sprites() const { return root_ / "sprites"; }
    std::string cache() const { return (root_ / "cache").string(); }
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(sprites() / name) << text;
    }
    // Call it after a load has made the cache folder, since directory_iterator throws when the
    // folder does not exist.
    int CachedFiles(const std::string& extension) const {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(cache()))
            count += entry.path().extension() == extension;
        return count;
    }

    fs::path root_;
};

void ExpectSameAtlas(const engine::SpriteAtlas& a, const engine::SpriteAtlas& b) {
    // A failed ASSERT leaves this helper but not the test that called it, so the test goes on
    // afterwards.
    ASSERT_EQ(a.size(), b.size());
    for (const char* name : {"Board/Food", "dot"}) {
        ASSERT_NE(a.Find(name), nullptr) << name;
        ASSERT_NE(b.Find(name), nullptr) << name;
        EXPECT_EQ(a.Find(name)->rect, b.Find(name)->rect) << name;
        EXPECT_EQ(a.Find(name)->unitSize, b.Find(name)->unitSize) << name;
    }
    EXPECT_EQ(a.image().width, b.image().width);
    EXPECT_EQ(a.image().height, b.image().height);
    EXPECT_EQ(a.image().pixels, b.image().pixels);
}

TEST_F(AtlasCacheTest, ALaterLoadReadsTheKeptAtlasAndAChangedPictureOrScaleMakesANewOne) {
    engine::LogCapture log;
    engine::SpriteAtlas first, second;
    ASSERT_EQ(first.LoadDirectory(sprites().string(), 200, cache()), 2);
    EXPECT_EQ(CachedFiles(".rgba"), 1);
    EXPECT_EQ(CachedFiles(".json"), 1);
    ASSERT_EQ(second.LoadDirectory(sprites().string(), 200, cache()), 2);
    ExpectSameAtlas(first, second);
    // Still one file: the second load used the kept pair and added none.
    EXPECT_EQ(CachedFiles(".rgba"), 1);

    engine::SpriteAtlas otherScale;
    otherScale.LoadDirectory(sprites().string(), 100, cache());
    // At 100 the picture keeps its authored width of 30; the pair kept for 200 would have given
    // 60.
    EXPECT_EQ(otherScale.Find("Board/Food")->rect.w, 30);
    Write("dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="12" height="12"/>)");
    engine::SpriteAtlas changed;
    changed.LoadDirectory(sprites().string(), 200, cache());
    // 12 authored pixels at 200 make 24, where the outdated pair would have given 20.
    EXPECT_EQ(changed.Find("dot")->rect.w, 24);
    // Three pairs are kept side by side: the first pictures at 200, the same at 100, and the
    // changed ones at 200. A new pair does not remove an old one.
    EXPECT_EQ(CachedFiles(".rgba"), 3);
    EXPECT_EQ(CachedFiles(".json"), 3);
    // Finding no matching pair is an ordinary miss and is not logged as an error.
    EXPECT_FALSE(log.ContainsError("Sprite cache"));
}

// Cached files are outside input: whatever is wrong with them, the atlas is
// rasterised again, the same as without a cache, and kept anew.
TEST_F(AtlasCacheTest, ADamagedCacheIsLoggedAndTheAtlasRasterisedAgain) {
    engine::SpriteAtlas reference;
    // Loaded without a cache folder, so the damage done below cannot reach the reference.
    reference.LoadDirectory(sprites().string(), 200);
    engine::SpriteAtlas{}.LoadDirectory(sprites().string(), 200, cache());
    fs::path pixels, record;
    // The folder holds a single pair at this point, so whatever is not .rgba is the record.
    for (const auto& entry : fs::directory_iterator(cache()))
        (entry.path().extension() == ".rgba" ? pixels : record) = entry.path();
    // Read while the record is still intact; the last case builds its damaged text from this copy.
    const std::string goodRecord = [&] {
        std::ifstream in(record);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();

    const struct {
        const char* name;
        std::function<void()> damage;
        const char* logged;
    } damages[] = {
        {"flipped pixel",
         [&] {
             // Opening for both reading and writing keeps the contents, so one byte changes and
             // the file size stays right.
             std::fstream file(pixels, std::ios::in | std::ios::out | std::ios::binary);
             file.seekp(17);
             file.put('\x5a');
         },
         "does not match its picture"},
        {"truncated pixels", [&] { fs::resize_file(pixels, 40); },
         "does not match the size of its picture"},
        {"record not JSON", [&] { std::ofstream(record) << "{oops"; },
         "is not a record of this atlas"},
        {"sprite outside the picture",
         [&] {
             std::string text = goodRecord;
             const auto at = text.find("\"rect\":[");
             // Puts 99999 in front of the numbers of the first rect, where 8 is the length of the
             // text found. The record can still be parsed as JSON, so it is the check of the
             // sprite list that has to refuse it.
             text.replace(at, 8, "\"rect\":[99999,");
             std::ofstream(record) << text;
         },
         "has a malformed sprite list"},
    };
    // Each round damages the files that the round before wrote anew, at the same paths, so the
    // order relies on every rebuild succeeding.
    for (const auto& d : damages) {
        SCOPED_TRACE(d.name);
        d.damage();
        engine::LogCapture log;
        engine::SpriteAtlas again;
        ASSERT_EQ(again.LoadDirectory(sprites().string(), 200, cache()), 2);
        ExpectSameAtlas(reference, again);
        EXPECT_TRUE(log.ContainsError(std::string("Sprite cache ") + record.string() + " " +
                                      d.logged + "; rasterising again"));
        // Kept anew: the next load is quiet.
        engine::LogCapture quiet;
        engine::SpriteAtlas{}.LoadDirectory(sprites().string(), 200, cache());
        EXPECT_FALSE(quiet.ContainsError("Sprite cache"));
    }
}

// Keeps what is written into its textures, so that a test can see them.
class TextureKeeper : public engine::NullRenderer {
  public:
    using NullRenderer::CreateTexture;
    // The fill value makes rows that no band covers differ from the atlas. The id returned is the
    // index into textures.
    engine::TextureId CreateTexture(int width, int height) override {
        textures.emplace_back(width, height, 0xdeadbeef);
        return static_cast<engine::TextureId>(textures.size() - 1);
    }
    void UpdateTexture(engine::TextureId texture, int top, const engine::PixelImage& band) override {
        ++bands;
        textures.at(texture).Blit(band, 0, top);
    }
    // Emptied but not erased, so that other ids keep their index and a test can see which texture
    // was freed.
    void DestroyTexture(engine::TextureId texture) override { textures.at(texture) = {}; }

    std::vector<engine::PixelImage> textures;
    int bands = 0;
};

// The texture gets the very pixels LoadDirectory holds, whether it comes from
// the cache band by band or, when the cache does not match, rasterised again.
TEST_F(AtlasCacheTest, ATextureLoadedFromTheCacheHoldsTheAtlasWhetherTheCacheIsSoundOrNot) {
    // Tall enough for several bands and a shorter last one.
    Write("tall.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="333">)"
                      R"(<rect width="10" height="333" fill="#123456"/></svg>)");
    engine::SpriteAtlas reference;
    // Besides giving the expected pixels, this load fills the cache that both rounds read.
    ASSERT_EQ(reference.LoadDirectory(sprites().string(), 200, cache()), 3);
    // The sound round has to come first, because the damaged one spoils the file it read.
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged" : "sound");
        fs::path pixels, record;
        for (const auto& entry : fs::directory_iterator(cache()))
            (entry.path().extension() == ".rgba" ? pixels : record) = entry.path();
        if (damaged) {  // a byte in a late band: the texture was filled before the hash is known
            std::fstream file(pixels, std::ios::in | std::ios::out | std::ios::binary);
            file.seekp(static_cast<std::streamoff>(fs::file_size(pixels) - 5));
            file.put('\x5a');
        }
        engine::LogCapture log;
        TextureKeeper renderer;
        engine::SpriteAtlas atlas;
        const engine::TextureId texture =
            atlas.LoadTexture(renderer, sprites().string(), 200, cache());
        ASSERT_NE(texture, engine::kNoTexture);
        EXPECT_EQ(renderer.textures.at(texture).pixels, reference.image().pixels);
        // More than one upload shows that the picture really arrived in bands.
        EXPECT_GT(renderer.bands, 1);
        // The texture filled from a damaged file is freed.
        ASSERT_EQ(renderer.textures.size(), damaged ? 2u : 1u);
        // The front texture is the one filled from the cache. In the sound round it is also the
        // one returned; in the damaged round it is freed and the second holds the rasterised
        // atlas.
        EXPECT_EQ(renderer.textures.front().pixels.empty(), damaged);
        EXPECT_EQ(log.ContainsError("Sprite cache " + record.string() +
                                    " does not match its picture; rasterising again"),
                  damaged);
        // After LoadTexture the atlas keeps its size and the sprites' places but no pixels.
        EXPECT_TRUE(atlas.image().pixels.empty());
        EXPECT_EQ(atlas.image().width, reference.image().width);
        EXPECT_EQ(atlas.image().height, reference.image().height);
        for (const char* name : {"Board/Food", "dot", "tall"}) {
            ASSERT_NE(atlas.Find(name), nullptr) << name;
            EXPECT_EQ(atlas.Find(name)->rect, reference.Find(name)->rect) << name;
        }
    }
}

TEST(AtlasPacking, APictureWiderThanTheAtlasWidensItInsteadOfBeingLeftOut) {
    engine::LogCapture log;
    engine::SpriteAtlas atlas;
    atlas.Add("wide", render_test::Solid(3000, 4, 0xff0000ff), {30, 0.04f});
    atlas.Add("small", render_test::Solid(4, 4, 0x00ff00ff), {0.04f, 0.04f});
    atlas.Pack();
    ASSERT_NE(atlas.Find("wide"), nullptr);
    ASSERT_NE(atlas.Find("small"), nullptr);
    EXPECT_GE(atlas.image().width, 3000);
    const auto* wide = atlas.Find("wide");
    // The far corner of the 3000 by 4 picture, which would be wrong if the copy were cut short at
    // the right or the bottom.
    EXPECT_EQ(atlas.image().at(wide->rect.x + 2999, wide->rect.y + 3), 0xff0000ffu);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(AtlasPacking, PackingAgainKeepsWhatWasPackedAndReleasedPixelsKeepThePlaces) {
    engine::SpriteAtlas atlas;
    atlas.Add("a", render_test::Solid(6, 6, 0xff0000ff), {0.06f, 0.06f});
    atlas.Pack();
    // Only b is added before the second Pack, so a's pixels have to be carried over from the
    // first.
    atlas.Add("b", render_test::Solid(8, 9, 0x00ff00ff), {0.08f, 0.09f});
    atlas.Pack();
    const auto* a = atlas.Find("a");
    const auto* b = atlas.Find("b");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(atlas.image().at(a->rect.x + 5, a->rect.y + 5), 0xff0000ffu);
    EXPECT_EQ(atlas.image().at(b->rect.x + 7, b->rect.y + 8), 0x00ff00ffu);

    const int width = atlas.image().width, height = atlas.image().height;
    atlas.ReleasePixels();
    EXPECT_TRUE(atlas.image().pixels.empty());
    EXPECT_EQ(atlas.image().width, width);
    EXPECT_EQ(atlas.image().height, height);
    // Places outlive the pixels, so sprites can still be looked up once the image has been
    // released.
    EXPECT_EQ(atlas.Find("a")->rect.w, 6);
}

}  // namespace

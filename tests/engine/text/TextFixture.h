// A temporary asset folder holding the test font, warning capture, and pixel probes for labels.
#pragma once

#include <engine/FileSystem.h>
#include <engine/FontRasterizer.h>
#include <engine/Image.h>
#include <engine/Label.h>
#include <engine/Log.h>
#include <engine/Ref.h>
#include <engine/Renderer.h>
#include <engine/Texture.h>
#include <harness/Recorders.h>

#include <sdl/SdlFont.h>

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace text_test {

namespace fs = std::filesystem;

inline const char* const kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
inline const char* const kFont = "Bold.ttf";  // the system font under its asset name

// Every test runs with the font copied into a fresh asset folder and SDL2_ttf installed.
class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("text_test_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
        fs::copy_file(kSystemFont, folder_ / kFont, fs::copy_options::overwrite_existing);
        engine::FileSystem::instance().setAssetRoot(folder_.string());
        engine::FontRasterizer::install(std::make_unique<engine::SdlFontRasterizer>());
    }
    void TearDown() override {
        engine::AutoreleasePool::instance().drain();
        engine::FileSystem::instance().reset();
        std::error_code error;
        fs::remove_all(folder_, error);
    }

    void writeAsset(const std::string& name, const std::string& content) const {
        std::ofstream(folder_ / name, std::ios::binary) << content;
    }
    void copyFontAs(const std::string& name) const {
        fs::copy_file(kSystemFont, folder_ / name, fs::copy_options::overwrite_existing);
    }

    // A label of the test font; the pool keeps it until TearDown.
    static engine::Label* label(engine::LabelOptions options) {
        if (options.font.empty()) options.font = kFont;
        return engine::Label::create(std::move(options));
    }

    fs::path folder_;
    harness::LogCapture log_;
    std::vector<std::string>& warnings_ = log_.lines;
};

// The label's rasterised straight-alpha image (the texture's pixels before any upload).
inline const engine::Image& imageOf(engine::Label& label) {
    engine::Texture* texture = label.texture();
    EXPECT_NE(texture, nullptr);
    static const engine::Image kNone;
    return texture != nullptr ? texture->pendingPixels() : kNone;
}

inline engine::Color4B pixel(const engine::Image& image, int x, int y) {
    const auto* p =
        &image.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                     static_cast<std::size_t>(x)) *
                    4];
    return {p[0], p[1], p[2], p[3]};
}

// Columns [first, last] holding any pixel more than half opaque within rows [top, bottom); first
// is -1 when there is none.
struct InkSpan {
    int first = -1;
    int last = -1;
};

inline InkSpan inkColumns(const engine::Image& image, int top, int bottom) {
    InkSpan span;
    for (int x = 0; x < image.width; ++x) {
        for (int y = std::max(top, 0); y < std::min(bottom, image.height); ++y) {
            if (pixel(image, x, y).a > 128) {
                if (span.first < 0) span.first = x;
                span.last = x;
                break;
            }
        }
    }
    return span;
}

// The bounds of every pixel more than half opaque; first is -1 in an empty image.
struct InkBox {
    InkSpan columns;
    InkSpan rows;
};

inline InkBox inkBox(const engine::Image& image) {
    InkBox box{inkColumns(image, 0, image.height), {}};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (pixel(image, x, y).a > 128) {
                if (box.rows.first < 0) box.rows.first = y;
                box.rows.last = y;
                break;
            }
        }
    }
    return box;
}

using harness::RecordingRenderer;

}  // namespace text_test

#include "UiFixture.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <filesystem>

#include "platform/ui/Label.h"
#include "platform/ui/SoftwareCanvasRenderer.h"
#include "platform/ui/UiImage.h"

namespace plat {
namespace {

// A button, a half-filled bar and a rich-text line with the coin icon and Chinese text, drawn
// headless on a 540 x 1200 screen.
class CanvasPicture : public UiFixture {
 protected:
  CanvasPicture() {
    screen_.setSize(540, 1200);
    const auto& icons = resources().icons();

    RectTransform& button = make("button");
    button.place({.5f, .5f}, {360, 120}, {0, 300});
    auto& bg = button.gameObject().addComponent<UiImage>();
    bg.setSprite(&icons.roundedRect());
    bg.setType(UiImage::Type::kSliced);
    bg.setColor(Color::fromRgbHex(0x4CC36B));
    RectTransform& caption = make("caption", &button.transform());
    caption.stretchToParent();
    auto& text = caption.gameObject().addComponent<Label>();
    text.setText("Collect");
    text.setFontSize(52);
    text.setAlignment(HAlign::kCenter, VAlign::kMiddle);
    text.setOutline(4, Color::fromRgbHex(0x3A2E28));

    RectTransform& bar = make("bar");
    bar.place({.5f, .5f}, {400, 50});
    auto& back = bar.gameObject().addComponent<UiImage>();
    back.setSprite(&icons.roundedRect());
    back.setType(UiImage::Type::kSliced);
    back.setColor(Color::fromRgbHex(0x3A2E28));
    RectTransform& fill = make("fill", &bar.transform());
    fill.stretchToParent();
    auto& fillImage = fill.gameObject().addComponent<UiImage>();
    fillImage.setSprite(&icons.roundedRect());
    fillImage.setType(UiImage::Type::kFilled);
    fillImage.setFillAmount(0.5f);
    fillImage.setColor(Color::fromRgbHex(0xFF9F2E));

    RectTransform& line = make("line");
    line.place({.5f, .5f}, {500, 80}, {0, -200});
    rich_ = &line.gameObject().addComponent<Label>();
    rich_->setText("<sprite=0> 1234 <color=#FF4D4D>关卡 2 升级!</color>");
    rich_->setFontSize(56);
    rich_->setAlignment(HAlign::kLeft, VAlign::kMiddle);

    canvas_.buildDrawList(list_);
    picture_ = Bitmap(540, 1200, 4);
    for (size_t i = 0; i < picture_.pixels.size(); i += 4) {
      picture_.pixels[i] = 0xBE, picture_.pixels[i + 1] = 0xE3, picture_.pixels[i + 2] = 0xF8;
      picture_.pixels[i + 3] = 255;
    }
    SoftwareCanvasRenderer::draw(list_, canvas_.gameObject().getComponent<RectTransform>()->rect(),
                                 picture_);
    const auto out = std::filesystem::path(BAKERY_BINARY_DIR) / "ui-canvas-picture.png";
    stbi_write_png(out.string().c_str(), picture_.width, picture_.height, 4, picture_.pixels.data(),
                   picture_.width * 4);
  }

  // The pixel under a canvas point (canvas centre at the picture's centre, y up).
  glm::ivec4 at(glm::vec2 canvasPoint) const {
    const int x = static_cast<int>(canvasPoint.x + 270), y = static_cast<int>(600 - canvasPoint.y);
    const uint8_t* p = picture_.at(x, y);
    return {p[0], p[1], p[2], p[3]};
  }
  static bool near(glm::ivec4 got, uint32_t rgb, int tolerance = 6) {
    const glm::ivec3 want((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255);
    return glm::all(glm::lessThanEqual(glm::abs(glm::ivec3(got) - want), glm::ivec3(tolerance)));
  }
  int countNear(Rect area, uint32_t rgb, int tolerance) const {
    int n = 0;
    for (float y = area.min.y; y < area.max.y; ++y)
      for (float x = area.min.x; x < area.max.x; ++x) n += near(at({x, y}), rgb, tolerance);
    return n;
  }

  Label* rich_ = nullptr;
  CanvasDrawList list_;
  Bitmap picture_;
};

TEST_F(CanvasPicture, ShowsTheButtonTheBarAndTheRichText) {
  // Background where nothing is.
  EXPECT_TRUE(near(at({-250, 550}), 0xBEE3F8, 0));
  // The button's green, left of its caption, and its rounded corner left unpainted.
  EXPECT_TRUE(near(at({-160, 300}), 0x4CC36B));
  EXPECT_TRUE(near(at({-179, 359}), 0xBEE3F8, 12));
  // The caption: white letters with a dark outline inside the button.
  EXPECT_GT(countNear({{-120, 270}, {120, 330}}, 0xFFFFFF, 20), 300);
  EXPECT_GT(countNear({{-120, 270}, {120, 330}}, 0x3A2E28, 30), 200);
  // The bar is filled up to its middle: orange at a quarter, the dark track at three quarters.
  EXPECT_TRUE(near(at({-100, 0}), 0xFF9F2E));
  EXPECT_TRUE(near(at({100, 0}), 0x3A2E28));

  // The coin icon where the label put it: gold at its centre.
  ASSERT_FALSE(rich_->placedSprites().empty());
  const Rect coin = rich_->placedSprites()[0].rect;
  const glm::vec2 coinCentre = coin.center() + glm::vec2(0, -200);
  const glm::ivec4 gold = at(coinCentre + glm::vec2(0, -6));
  EXPECT_GT(gold.r, 200);
  EXPECT_GT(gold.g, 140);
  EXPECT_LT(gold.b, 110);
  // The Chinese words in their span colour, after the coin and the number.
  if (resources().font()) {
    EXPECT_GT(countNear({{coin.max.x + 100, -240}, {250, -160}}, 0xFF4D4D, 20), 400);
    EXPECT_GT(countNear({{coin.max.x, -240}, {coin.max.x + 100, -160}}, 0xFFFFFF, 20), 150);
  }
}

}  // namespace
}  // namespace plat

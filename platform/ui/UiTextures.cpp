#include "platform/ui/UiTextures.h"

#include <algorithm>

#include "platform/text/GlyphAtlas.h"

namespace plat {

std::shared_ptr<Material> UiTextures::canvasMaterial(std::shared_ptr<Texture> texture) {
  auto m = Material::unlitTransparent(Color::white(), "ui");
  m->setMainTexture(std::move(texture));
  m->setDepthWrite(false);
  m->setDepthTest(false);
  return m;
}

const Texture* UiTextures::textureOf(const Bitmap& bitmap) const {
  auto it = entries_.find(&bitmap);
  return it == entries_.end() ? nullptr : it->second.texture.get();
}

bool UiTextures::updateFromAtlas(const Bitmap& bitmap, Texture& texture) {
  if (!atlas_) return false;
  for (size_t i = 0; i < atlas_->pageCount(); ++i) {
    if (&atlas_->page(i) != &bitmap) continue;
    const GlyphAtlas::Region d = atlas_->takeDirty(i);
    if (d.w <= 0 || d.h <= 0) return true;
    const int ch = bitmap.channels;
    const auto row = static_cast<size_t>(d.w) * static_cast<size_t>(ch);
    scratch_.resize(row * static_cast<size_t>(d.h));
    for (int y = 0; y < d.h; ++y)
      std::copy_n(bitmap.at(d.x, d.y + y), row, scratch_.begin() + static_cast<ptrdiff_t>(row * y));
    texture.updateRegion(d.x, d.y, d.w, d.h, scratch_.data());
    return true;
  }
  return false;
}

const std::shared_ptr<Material>& UiTextures::materialFor(const Bitmap& bitmap) {
  Entry& e = entries_[&bitmap];
  if (!e.texture || e.texture->width() != bitmap.width || e.texture->height() != bitmap.height) {
    e.texture = std::make_shared<Texture>(
        bitmap.width, bitmap.height,
        bitmap.channels == 1 ? Texture::Format::R8 : Texture::Format::Rgba8);
    e.texture->setPixels(bitmap.pixels);
    e.material = canvasMaterial(e.texture);
    e.version = bitmap.version;
    if (atlas_)  // the whole page went in: what was marked so far is in it
      for (size_t i = 0; i < atlas_->pageCount(); ++i)
        if (&atlas_->page(i) == &bitmap) atlas_->takeDirty(i);
  }
  if (e.version != bitmap.version) {
    if (!updateFromAtlas(bitmap, *e.texture)) e.texture->setPixels(bitmap.pixels);
    e.version = bitmap.version;
  }
  return e.material;
}

}  // namespace plat

#pragma once
// Outlines and drop shadows that follow any layer's silhouette (a character,
// a word, an emoji), so every picture gets the same sticker-like edge.
#include "image.h"

namespace bake {

// A copy of `image` grown by `pad` transparent pixels on each side.
Image padded(const Image& image, int pad);

// The silhouette grown by `width` pixels with round corners, in one colour.
// Leave room with `padded` first: nothing is drawn past the image's edge.
Image outline_of(const Image& image, double width, const Rgba& color);

// The silhouette softened by `blur` pixels, in one colour.
Image shadow_of(const Image& image, double blur, const Rgba& color);

}  // namespace bake

#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string_view>

#include "graphics/sprite_cache.h"
#include "resources/file_join.h"

namespace velmira {

// A sprite cache without files: it knows the pictures that a test puts on it, and no others.
class SpriteShelf {
public:
    SpriteShelf() { EXPECT_TRUE(mCache.Initialize(mNoFiles)); }

    // Without elements the sprite has one that covers the picture.
    void Put(std::string_view name, const CDIBImage& picture,
             std::span<const SpriteElement> elements = {}) {
        auto sprite = std::make_unique<CDIBSprite>();
        sprite->Create(picture.Width(), picture.Height());
        picture.Copy(*sprite);
        sprite->SetName(name);
        if (!elements.empty()) sprite->InitSprtInfo(static_cast<int>(elements.size()), 4);
        for (int i = 0; i < std::ssize(elements); ++i) sprite->SetElement(i, elements[i]);
        EXPECT_TRUE(mCache.AddSprite(std::move(sprite))) << name;
    }

    // Overfills the cache, which then drops every sprite that nobody holds.
    bool IsHeld(std::string_view name) {
        CDIBImage ballast;
        ballast.Create(1024, CSpriteCache::kBudgetBytes / sizeof(Pixel) / 1024 + 1);
        Put("ballast", ballast);
        return static_cast<bool>(mCache.Read(name));
    }

    CSpriteCache& Cache() { return mCache; }

private:
    CFileJoin mNoFiles;
    CSpriteCache mCache;
};

}  // namespace velmira

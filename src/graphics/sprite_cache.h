#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "graphics/sprite.h"

namespace velmira {

class CFileJoin;
class CSpriteCache;

// One reference to a cached sprite, or none; giving it up calls CSpriteCache::Free. The cache must
// outlive its handles.
class SpriteHandle {
public:
    SpriteHandle() = default;
    SpriteHandle(SpriteHandle&& other) noexcept;
    SpriteHandle& operator=(SpriteHandle&& other) noexcept;
    ~SpriteHandle() { Reset(); }

    void Reset();
    // Reset for a sprite that nobody will ask for again: unless others hold it, it is deleted now.
    void Discard();

    explicit operator bool() const { return mSprite != nullptr; }
    CDIBSprite* Get() const { return mSprite; }
    CDIBSprite* operator->() const { return mSprite; }
    CDIBSprite& operator*() const { return *mSprite; }

private:
    friend class CSpriteCache;
    SpriteHandle(CSpriteCache& cache, CDIBSprite& sprite, int id)
        : mCache(&cache), mSprite(&sprite), mId(id) {}

    CSpriteCache* mCache = nullptr;
    CDIBSprite* mSprite = nullptr;
    int mId = 0;
};

// Shares sprites and movie sprites by name. Those that nobody holds stay loaded until the total
// size passes the budget, and then go in the order of their last use. Names are case-sensitive.
class CSpriteCache {
public:
    static constexpr int kEntryCount = 256;
    static constexpr int64_t kBudgetBytes = 20 * 1024 * 1024;
    static constexpr size_t kMaxNameLength = 31;

    // Makes the playing movie sprite for a movie name; null on failure.
    using MovieFactory = std::function<std::unique_ptr<CDIBSprite>(std::string_view name)>;

    [[nodiscard]] bool Initialize(CFileJoin& source, MovieFactory makeMovie = {});
    // Deletes every sprite, held or not; handles still about may only be given up.
    void Release();

    // Empty when the sprite can't be read, the name is too long or every entry is taken.
    [[nodiscard]] SpriteHandle Read(std::string_view name);
    // Takes over a sprite under its own name. Empty, and `sprite` stays with the caller, when the
    // name is cached already or too long, or every entry is taken.
    [[nodiscard]] SpriteHandle AddSprite(std::unique_ptr<CDIBSprite>&& sprite);
    // Gives the reference back, empties the handle and enforces the budget.
    void Free(SpriteHandle& handle);

    // Identifies the entry for as long as it holds the sprite; 0 when it isn't cached.
    int GetDataID(const CDIBSprite* sprite) const;
    // The name under which that entry is cached; empty when there is no such entry.
    std::string_view GetDataName(int id) const;
    int64_t TotalBytes() const { return mTotalBytes; }

    // Whether the extension begins with ".mpg", in any letter case.
    static bool IsMovieName(std::string_view name);

private:
    friend class SpriteHandle;

    // A name, padded with zeros.
    using Key = std::array<uint32_t, 8>;

    struct Entry {
        Key key{};
        std::unique_ptr<CDIBSprite> sprite;
        int id = 0;
        int references = 0;
        // As counted on entry, so that a sprite that changes size can't unbalance the total.
        int bytes = 0;
    };

    static std::optional<Key> MakeKey(std::string_view name);
    static int CmpDWORD8(const Key& a, const Key& b);
    Entry* Find(const Key& key);
    Entry* FindFree();
    [[nodiscard]] std::unique_ptr<CDIBSprite> Load(std::string_view name);
    SpriteHandle Enter(Entry& entry, const Key& key, std::unique_ptr<CDIBSprite> sprite);
    SpriteHandle Use(Entry& entry);
    void Discard(SpriteHandle& handle);
    void Evict(Entry& entry);
    void EnforceBudget();

    CFileJoin* mSource = nullptr;
    MovieFactory mMakeMovie;
    // The most recently used comes first.
    std::array<Entry, kEntryCount> mEntries;
    int64_t mTotalBytes = 0;
    int mLastId = 0;
};

}  // namespace velmira

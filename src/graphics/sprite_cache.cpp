/*
 * Keeps loaded sprites in a fixed array ordered by last use and counts the handles on each.
 * Successful calls of Read and AddSprite end in Use, which moves the entry to the front; Free and
 * Discard take references back, and EnforceBudget evicts from the rear. Because entries move, a
 * handle carries the sprite pointer and an id, by which its entry is found again.
 */
#include "graphics/sprite_cache.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "base/trace.h"

namespace velmira {

SpriteHandle::SpriteHandle(SpriteHandle&& other) noexcept
    : mCache(std::exchange(other.mCache, nullptr)),
      mSprite(std::exchange(other.mSprite, nullptr)),
      mId(other.mId) {}

SpriteHandle& SpriteHandle::operator=(SpriteHandle&& other) noexcept {
    // The old reference ends up in `taken` and is given back when that is destroyed. Moving a
    // handle onto itself works too: it is emptied, then swapped back.
    SpriteHandle taken(std::move(other));
    std::swap(mCache, taken.mCache);
    std::swap(mSprite, taken.mSprite);
    std::swap(mId, taken.mId);
    return *this;
}

void SpriteHandle::Reset() {
    if (mCache) mCache->Free(*this);
}

void SpriteHandle::Discard() {
    if (mCache) mCache->Discard(*this);
}

bool CSpriteCache::Initialize(CFileJoin& source, MovieFactory makeMovie) {
    TRACE_CALL();
    mSource = &source;
    mMakeMovie = std::move(makeMovie);
    return true;
}

void CSpriteCache::Release() {
    TRACE_CALL();
    // mLastId isn't reset, so the id in an old handle doesn't match a later entry.
    for (Entry& entry : mEntries) entry = {};
    mTotalBytes = 0;
}

SpriteHandle CSpriteCache::Read(std::string_view name) {
    TRACE_CALL();
    const std::optional<Key> key = MakeKey(name);
    if (!key) return {};
    if (Entry* cached = Find(*key)) return Use(*cached);

    // The slot is looked for first, so that nothing is loaded when the table is full.
    Entry* entry = FindFree();
    std::unique_ptr<CDIBSprite> sprite = entry ? Load(name) : nullptr;
    return sprite ? Enter(*entry, *key, std::move(sprite)) : SpriteHandle();
}

SpriteHandle CSpriteCache::AddSprite(std::unique_ptr<CDIBSprite>&& sprite) {
    TRACE_CALL();
    const std::optional<Key> key = sprite ? MakeKey(sprite->Name()) : std::nullopt;
    Entry* entry = FindFree();
    if (!key || Find(*key) || !entry) return {};
    return Enter(*entry, *key, std::move(sprite));
}

void CSpriteCache::Free(SpriteHandle& handle) {
    TRACE_CALL();
    if (handle.mCache != this) return;
    handle.mCache = nullptr;
    handle.mSprite = nullptr;
    const auto entry = std::ranges::find(mEntries, handle.mId, &Entry::id);
    if (entry != mEntries.end()) --entry->references;
    EnforceBudget();
}

int CSpriteCache::GetDataID(const CDIBSprite* sprite) const {
    const auto entry =
        std::ranges::find(mEntries, sprite, [](const Entry& each) { return each.sprite.get(); });
    return entry == mEntries.end() ? 0 : entry->id;
}

std::string_view CSpriteCache::GetDataName(int id) const {
    const auto entry = std::ranges::find(mEntries, id, &Entry::id);
    // The view points into the entry, so it must be copied before entries move or are evicted. A
    // name of at most 31 characters leaves a closing zero in the 32 bytes.
    return entry == mEntries.end() ? "" : reinterpret_cast<const char*>(entry->key.data());
}

bool CSpriteCache::IsMovieName(std::string_view name) {
    constexpr std::string_view kExtension = ".mpg";
    // A slash after the last dot is found instead of it, so "a.mpg/b" is no movie, while "b.MPG2"
    // is.
    const size_t dot = FindLastOf(name, "./\\");
    return dot != name.npos && EqualsIgnoreCase(name.substr(dot, kExtension.size()), kExtension);
}

std::optional<CSpriteCache::Key> CSpriteCache::MakeKey(std::string_view name) {
    if (name.size() > kMaxNameLength || name.find('\0') != name.npos) return std::nullopt;
    Key key{};
    std::ranges::copy(name, reinterpret_cast<char*>(key.data()));
    return key;
}

int CSpriteCache::CmpDWORD8(const Key& a, const Key& b) {
    // Words are compared as numbers, so the sign needn't follow the alphabet; Find tests for
    // equality alone.
    const std::strong_ordering order = a <=> b;
    return std::is_gt(order) - std::is_lt(order);
}

CSpriteCache::Entry* CSpriteCache::Find(const Key& key) {
    const auto entry = std::ranges::find_if(
        mEntries, [&](const Entry& each) { return each.sprite && CmpDWORD8(each.key, key) == 0; });
    return entry == mEntries.end() ? nullptr : &*entry;
}

CSpriteCache::Entry* CSpriteCache::FindFree() {
    const auto entry =
        std::ranges::find_if(mEntries, [](const Entry& each) { return !each.sprite; });
    return entry == mEntries.end() ? nullptr : &*entry;
}

std::unique_ptr<CDIBSprite> CSpriteCache::Load(std::string_view name) {
    if (IsMovieName(name)) {
        std::unique_ptr<CDIBSprite> movie = mMakeMovie ? mMakeMovie(name) : nullptr;
        if (movie) movie->SetName(name);
        return movie;
    }
    auto sprite = std::make_unique<CDIBSprite>();
    if (!mSource || !sprite->Read(*mSource, name)) return nullptr;
    return sprite;
}

SpriteHandle CSpriteCache::Enter(Entry& entry, const Key& key, std::unique_ptr<CDIBSprite> sprite) {
    // Must be read before the sprite is moved into the entry.
    const int bytes = sprite->ByteSize();
    entry = {.key = key, .sprite = std::move(sprite), .id = ++mLastId, .bytes = bytes};
    mTotalBytes += bytes;
    return Use(entry);
}

SpriteHandle CSpriteCache::Use(Entry& entry) {
    ++entry.references;
    // Using C turns A B C D into C A B D. `entry` may then refer to a different sprite, hence
    // front() below.
    std::rotate(mEntries.data(), &entry, &entry + 1);
    return {*this, *mEntries.front().sprite, mEntries.front().id};
}

void CSpriteCache::Discard(SpriteHandle& handle) {
    const auto entry = std::ranges::find(mEntries, handle.mId, &Entry::id);
    // This handle is the last one, so the entry goes at once; Free then finds no such id and
    // doesn't count down.
    if (entry != mEntries.end() && entry->references == 1) Evict(*entry);
    Free(handle);
}

void CSpriteCache::Evict(Entry& entry) {
    mTotalBytes -= entry.bytes;
    entry = {};
}

void CSpriteCache::EnforceBudget() {
    if (mTotalBytes <= kBudgetBytes) return;
    // Starts above the budget but goes on until the total is below it, not just equal. Held
    // sprites are skipped, so the total may stay higher; a free entry passes the test too and
    // takes off 0 bytes.
    for (size_t i = mEntries.size(); i-- > 0 && mTotalBytes >= kBudgetBytes;) {
        if (mEntries[i].references <= 0) Evict(mEntries[i]);
    }
}

}  // namespace velmira

/*
 * Turns reads at any offset into a sequential stream: Read clips each request to the bytes left,
 * and ReadAt fetches them from memory or a file window.
 */
#include "media/data_streams.h"

#include <algorithm>

#include "resources/processor.h"

namespace velmira {

size_t RandomAccessStream::Read(std::span<uint8_t> out) {
    const size_t wanted = std::min(out.size(), static_cast<size_t>(Size() - mPosition));
    const size_t count = wanted == 0 ? 0 : ReadAt(mPosition, out.first(wanted));
    // Moves by what was delivered, so after a short read the next one continues at the right byte.
    mPosition += static_cast<int64_t>(count);
    return count;
}

bool RandomAccessStream::SetPointer(int64_t position) {
    // The end itself is a valid position; a Read there returns 0.
    if (position < 0 || position > Size()) return false;
    mPosition = position;
    return true;
}

size_t MemoryStream::ReadAt(int64_t position, std::span<uint8_t> out) const {
    FastMemCopy(out.data(), mImage.data() + position, out.size());
    return out.size();
}

size_t CFileJoinStream::ReadAt(int64_t position, std::span<uint8_t> out) const {
    return mWindow.ReadAt(position, out);
}

}  // namespace velmira

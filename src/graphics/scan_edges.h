#pragma once

#include <limits>
#include <span>
#include <vector>

#include "graphics/quad.h"
#include "graphics/texture.h"

namespace velmira {

// 255 for a corner in full light, 0 for a black one.
constexpr int LightOf(const Corner& corner) {
    return 255 - std::clamp<int>(corner.z, 0, 255);
}

// The visible part of one row of a quad; it may be empty.
struct Span {
    int left = 0;
    int length = 0;
    TextureWalk texture;
    Ramp light;
};

struct SpanRules {
    // Steps the texture as if the row ended one texel further on, so that an unscaled row reaches
    // its last texel.
    bool reachLastTexel = true;
    // Leaves the row's last pixel to a neighbouring quad.
    bool openRight = false;
};

// Where a quad begins and ends on each row that it has inside a clip rectangle. Every quad is drawn
// from one of these.
class ScanEdges {
public:
    enum class Purpose { Texture, Fill };

    ScanEdges(const Quad& quad, const Rect& clip, Purpose purpose = Purpose::Texture);

    int Top() const { return mArea.top; }
    // Exclusive.
    int Bottom() const { return mArea.top + static_cast<int>(mRows.size()); }
    Span SpanAt(int y, SpanRules rules = {}) const;

private:
    struct Crossing {
        int x = 0;
        int u = 0;
        int v = 0;
        int light = 0;
    };

    struct Row {
        Crossing left{std::numeric_limits<int>::max()};
        Crossing right{std::numeric_limits<int>::min()};
    };

    void TScanEdge(int fromY, Crossing from, int toY, Crossing to);
    void TScanEdgeForFill(const Corner& from, const Corner& to);
    void Record(int y, const Crossing& crossing);

    Rect mArea;
    std::vector<Row> mRows;
};

}  // namespace velmira

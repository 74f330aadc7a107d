#pragma once

#include <string>
#include <vector>

#include "authoring/script.h"
#include "game/setup_file.h"
#include "sample/install_folder.h"
#include "sample/screens/widgets.h"

namespace velmira::sample {

// The controls of one screen. From their places and looks follow the parts sprite, the hit map,
// and the setup records with the paths of the arrow and Tab keys: each control's only jump row.
class Panel {
public:
    // A picture that belongs to no control. Returns its element number.
    int AddPart(Canvas picture);
    // `second` is a slider's thumb or a check box when checked.
    void Add(int id, const Rect& area, const Look& look, std::vector<Canvas> second = {});
    // A control whose pictures are in another sprite.
    void Place(int id, const Rect& area, std::vector<int> parts);
    // The screen hides the control at times, and a key that leads to it then does nothing. So Tab
    // passes it over, and only the arrow keys lead to it.
    void MayHide(int id);

    void Write(InstallFolder& folder, const std::string& partsName,
               const std::string& hitMapName) const;
    // `controlCount` is the number of ids that the screen has setup items for.
    void WriteSetup(authoring::Script& setup, SetupSection section, const ControlItems& items,
                    int controlCount) const;

private:
    struct Control {
        int id;
        Rect area;
        std::vector<int> parts;
        bool mayHide = false;
    };

    // The nearest control in a direction, or -1.
    int Neighbour(const Control& from, Point direction) const;
    // The id of the first control after the `from`th that is never hidden, round the end.
    int TabStop(size_t from) const;
    authoring::Params JumpRow(int id) const;

    std::vector<Control> mControls;
    std::vector<Canvas> mParts;
};

}  // namespace velmira::sample

/*
 * Holds the two sets of positions for the Options window, one for the tower and one for the bar.
 * The window takes one by reference when it is made and reads its frames and controls from it
 * while the pages are built.
 */
#include "options/optionslayout.h"

namespace options {

namespace {

// All sizes here are in twips, converted when a control is placed. These are the sizes shared by
// most "Change" buttons and choices.
constexpr int kChangeW = 1215;
constexpr int kChangeH = 375;
constexpr int kOptionW = 1695;
constexpr int kOptionH = 255;

constexpr TwipRect change(int left, int top) {
    return {left, top, kChangeW, kChangeH};
}
constexpr TwipRect option(int left, int top, int width = kOptionW) {
    return {left, top, width, kOptionH};
}

} // namespace

// Built on the first call and kept until the program ends, so the window may hold the reference.
// Frames stacked on one page overlap by 15: the update frame ends at 120 + 1815 = 1935 and the
// memory frame starts at 1920.
const OptionsLayout& OptionsLayout::tower() {
    static const OptionsLayout l{
        .width = 4335,
        .height = 5910,
        .updateFrame = {0, 120, 4335, 1815},
        .updateChange = change(2760, 720),
        .memFrame = {-120, 1920, 4455, 1815},
        .memTops = {240, 600, 960, 1320},
        .memChange = change(2880, 720),
        .onTopFrame = {0, 3720, 4335, 1095},
        .onTop = {option(240, 360, 2400), option(240, 720, 2400)},
        .onTopChange = change(2760, 480),
        .barHeightFrame = std::nullopt,
        .startFrame = {0, 120, 4335, 2535},
        .start = {option(240, 600), option(240, 1080), option(240, 1560)},
        .startChange = {3000, 1080, 1095, 495},
        .warnFrame = {0, 2640, 4335, 2175},
        .warn = {option(120, 600, 2400), option(120, 1200, 2400)},
        .warnChange = change(2760, 960),
        .graphFrame = {0, 3120, 4335, 1695},
        .graph = {option(120, 240, 960),
                  option(120, 720, 960),
                  option(1200, 240, 2400),
                  {1200, 600, 3000, 495}},
        .graphChange = change(1320, 1200),
        .resetWidth = 1695,
    };
    return l;
}

// Setting barHeightFrame is what makes createStartUpPage build the height choices. The frames
// below make room for it: 1080 + 2055 = 3135 with the next at 3120, which ends at 4815, the page's
// height.
const OptionsLayout& OptionsLayout::bar() {
    static const OptionsLayout l{
        .width = 4350,
        .height = 5895,
        .updateFrame = {0, 120, 4335, 1695},
        .updateChange = change(2760, 480),
        .memFrame = {0, 1800, 4335, 2055},
        .memTops = {240, 600, 1080, 1560},
        .memChange = change(2880, 840),
        .onTopFrame = {0, 3840, 4335, 975},
        .onTop = {option(240, 240, 2400), option(240, 600, 2400)},
        .onTopChange = change(2760, 480),
        .barHeightFrame = TwipRect{0, 0, 4335, 1095},
        .startFrame = {0, 1080, 4335, 2055},
        .start = {option(240, 480, 1815), option(240, 960, 1815), option(240, 1440, 1815)},
        .startChange = {2400, 720, 1095, 495},
        .warnFrame = {0, 3120, 4335, 1695},
        .warn = {option(120, 360, 2400), option(120, 960, 2400)},
        .warnChange = change(2760, 720),
        .graphFrame = {0, 3000, 4335, 1815},
        .graph = {option(240, 360, 960),
                  option(240, 840, 960),
                  option(1320, 360, 2175),
                  {1320, 720, 2900, 495}},
        .graphChange = change(1440, 1320),
        .resetWidth = 1575,
    };
    return l;
}

} // namespace options

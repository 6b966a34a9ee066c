#pragma once

#include "base/Numbers.h"
#include "game/app/View.h"

namespace pelmora {

class TextField;

/// Shows the frames of the last second and the draw calls of the last picture.
class FrameStats : public View {
public:
    void destroy() override;

protected:
    void build() override;

private:
    void onFrame();

    std::shared_ptr<TextField> _text;
    Milliseconds _since = 0;
    int _frameCount = 0;
};

} // namespace pelmora

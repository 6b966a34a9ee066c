#pragma once

#include "game/ui/buttons/TouchButton.h"

namespace pelmora {

/// Shows the flag of the saved language, and steps to the next language when it is released, however far away.
class LanguageButton : public TouchButton {
public:
    explicit LanguageButton(Place pos, double scale = 1) : TouchButton("btn_blueBg", {}, pos), _scale(scale) {}

protected:
    void createInButtonContent() override;
    void additionAct() override { setScale(_scale); }
    void onTouched(DisplayObject* sender, const Touch& touch) override;

private:
    void stepLanguage();

    const double _scale;
    std::shared_ptr<Image> _flag;
};

} // namespace pelmora

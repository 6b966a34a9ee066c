#pragma once

#include "game/ui/dialogs/GummyTextDialog.h"

namespace pelmora {

/// A message with a title and an "OK" button. It shows in place, without dropping in.
class OkButtonDialog : public GummyTextDialog {
public:
    OkButtonDialog(std::string strTitle, std::string strDescr)
        : _title(std::move(strTitle)), _description(std::move(strDescr)) {}

protected:
    void build() override;

private:
    const std::string _title;
    const std::string _description;
};

} // namespace pelmora

#pragma once

#include "game/ui/Dialog.h"

namespace pelmora {

/// Announces a gift that has been credited already.
class BatchDialog : public Dialog {
public:
    /// The item is "BOMBS", "CROSS_BOMBS", "COLOR_BOMBS" or "DIAMONDS"; any other throws.
    BatchDialog(std::string_view item, int count);

    [[nodiscard]] bool isSuperDialog() const override { return true; }

protected:
    void build() override;
    void startDestroy() override;

private:
    struct Kind;

    static const Kind& kindOf(std::string_view item);
    void createNotice();

    const Kind& _kind;
    const int _count;
};

} // namespace pelmora

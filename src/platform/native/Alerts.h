#pragma once

#include <functional>
#include <string>
#include <vector>

namespace pelmora {

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> options;

    /// Whether the last option means "never mind", so that the back key may pick it.
    bool isCancelable = false;

    /// The option, from 1, that stands out; 0 where the player must not be led.
    int mainOption = 0;
};

/// The system's alerts and action sheets, above everything that the game draws.
class Alerts {
public:
    /// Options are numbered from 1.
    using Handler = std::function<void(int option)>;

    virtual ~Alerts() = default;

    /// The handler, which may be empty, is called once the alert has closed.
    virtual void show(Alert alert, Handler onClose) = 0;
};

} // namespace pelmora

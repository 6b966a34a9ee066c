#pragma once

#include "game/app/Controller.h"

#include <vector>

namespace pelmora {

class BaseAction;

/// The one registry of live actions. It hands them to the engine, and destroys those that a board leaves behind.
class ActionsManager : public Controller {
public:
    /// Throws while another registry exists.
    ActionsManager();

    static ActionsManager& getInstance();
    static void destroyInstance();

    void add(const std::shared_ptr<BaseAction>& action);
    void rem(BaseAction& action);
    void remAll();

    void destroy() override;

private:
    static inline std::shared_ptr<ActionsManager> _instance;

    std::vector<std::shared_ptr<BaseAction>> _actions;
};

} // namespace pelmora

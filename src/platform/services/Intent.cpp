/*
 * Builds intents through chained setters and wraps one in a chooser, which carries its target
 * along with a title.
 */
#include "platform/services/Intent.h"

namespace pl {

Intent& Intent::setAction(std::string action) {
    action_ = std::move(action);
    return *this;
}

Intent& Intent::setType(std::string type) {
    type_ = std::move(type);
    return *this;
}

Intent& Intent::putExtra(std::string name, std::string value) {
    // A second value under the same name replaces the first.
    extras_[std::move(name)] = std::move(value);
    return *this;
}

Intent Intent::createChooser(const Intent& target, std::string title) {
    Intent chooser;
    chooser.setAction(ACTION_CHOOSER);
    chooser.putExtra(EXTRA_TITLE, std::move(title));
    // The chooser owns a copy, so later changes to the caller's intent don't reach it.
    chooser.target_ = std::make_shared<const Intent>(target);
    return chooser;
}

std::string Intent::extra(std::string_view name) const {
    auto it = extras_.find(name);
    return it == extras_.end() ? std::string() : it->second;
}

}  // namespace pl

#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace pl {

// Android's android.content.Intent, as far as the game's share button uses it: an action,
// a type and text extras, and the chooser that wraps an intent in the share sheet.
class Intent {
public:
    static constexpr const char* ACTION_SEND = "android.intent.action.SEND";
    static constexpr const char* ACTION_CHOOSER = "android.intent.action.CHOOSER";
    static constexpr const char* EXTRA_SUBJECT = "android.intent.extra.SUBJECT";
    static constexpr const char* EXTRA_TEXT = "android.intent.extra.TEXT";
    static constexpr const char* EXTRA_TITLE = "android.intent.extra.TITLE";

    Intent& setAction(std::string action);
    Intent& setType(std::string type);
    Intent& putExtra(std::string name, std::string value);
    // A share sheet titled title that offers the apps able to take target.
    static Intent createChooser(const Intent& target, std::string title);

    const std::string& action() const { return action_; }
    const std::string& type() const { return type_; }
    // The text extra under name, or "" when absent.
    std::string extra(std::string_view name) const;
    // The wrapped intent of a chooser, or nullptr.
    const Intent* target() const { return target_.get(); }

private:
    std::string action_, type_;
    std::map<std::string, std::string, std::less<>> extras_;
    std::shared_ptr<const Intent> target_;
};

}  // namespace pl

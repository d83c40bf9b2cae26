#pragma once
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace pairlink {

// Reads typed fields out of a level file's JSON objects and records each mistake with its
// place: "<file>: mode <mode>, level <n>, field "<key>": <what is wrong>". A field that is
// wrong keeps its default, so one pass reports every mistake of a file.
class LevelChecker {
public:
    using Names = std::span<const char* const>;

    LevelChecker(std::string file, std::string mode, std::vector<std::string>& errors);

    // Boards are counted from 1; 0 means the container's own fields.
    void SetLevel(int level);
    void Fail(std::string_view field, std::string_view problem);
    // Whether the field already got a mistake at the current level.
    bool Failed(std::string_view field) const;

    void OnlyKeys(const nlohmann::json& obj, Names allowed);
    void Require(const nlohmann::json& obj, const char* key);
    void Int(const nlohmann::json& obj, const char* key, int lo, int hi, int& out);
    void Number(const nlohmann::json& obj, const char* key, float lo, float hi, float& out);
    void Bool(const nlohmann::json& obj, const char* key, bool& out);
    void Text(const nlohmann::json& obj, const char* key, bool nonEmpty, std::string& out);
    // A text for the start panel: refused when it needs more lines than the panel shows.
    void Message(const nlohmann::json& obj, const char* key, std::string& out);
    // The start panel's room for a message, and the lines a text needs there (explicit line
    // breaks count; longer lines wrap at about kMessageLetters letters).
    static constexpr int kMessageLines = 4, kMessageLetters = 36;
    static int MessageLines(std::string_view text);
    // A name out of a list: stores its index, or the name itself.
    void Name(const nlohmann::json& obj, const char* key, Names names, int& index);
    void Name(const nlohmann::json& obj, const char* key, Names names, std::string& name);

    // A number as a designer writes it: 300, 2.5.
    static std::string Format(double v);
    // A value as written in the file, cut to a short prefix so that a huge value never
    // floods a message: "\"aaaaaaaa..." (200002 characters)".
    static std::string Quote(const nlohmann::json& value);
    static std::string Cut(std::string_view text);

private:
    int FindName(const nlohmann::json& obj, const char* key, Names names);
    std::string file_, mode_;
    std::vector<std::string>& errors_;
    int level_ = 0;
    std::set<std::string, std::less<>> failed_;
};

}  // namespace pairlink

#pragma once

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace taptail {

// A saved record whose contents are not what the record holds.
class RecordFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads the fields of a saved record strictly: a field of the wrong type
// (a string for a number, a number for a flag, a fraction or an out-of-range
// value for an integer) throws RecordFormatError naming the field. A missing
// field leaves the target as it was, so a record written before a field
// existed still loads.
class RecordReader {
  public:
    // Throws RecordFormatError unless the value is an object.
    explicit RecordReader(const nlohmann::json& object);

    void Read(const char* key, bool& target) const;
    void Read(const char* key, std::int32_t& target) const;
    void Read(const char* key, double& target) const;
    void Read(const char* key, std::string& target) const;
    void Read(const char* key, std::vector<std::int32_t>& target) const;
    // Lists of records readable by from_json(json, T&).
    template <class T>
    void Read(const char* key, std::vector<T>& target) const {
        const nlohmann::json* value = Find(key);
        if (!value) return;
        if (!value->is_array()) throw WrongType(key, "a list", *value);
        std::vector<T> items;
        items.reserve(value->size());
        for (const auto& item : *value) {
            try {
                items.push_back(item.get<T>());
            } catch (const std::exception& error) {
                throw RecordFormatError(std::string("field \"") + key + "\" item " +
                                        std::to_string(items.size()) + ": " + error.what());
            }
        }
        target = std::move(items);
    }

    static RecordFormatError WrongType(const char* key, const char* expected,
                                       const nlohmann::json& value);

  private:
    const nlohmann::json* Find(const char* key) const;
    static std::int32_t ToInt32(const char* key, const nlohmann::json& value);

    const nlohmann::json& object_;
};

}  // namespace taptail

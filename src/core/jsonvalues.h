// Values read out of JSON that came from outside (the settings file, stored rides, the
// host's texts), and numbers as the document stores them. Readers never throw: a number is
// a number or a numeric text, a text is a text or a number in its shortest form.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace sw {

// Texts as they are, numbers in their shortest form, anything else "".
std::string textOf(const nlohmann::json& value);
// A member of an object as text; "" when the value is not an object or lacks the member.
std::string memberText(const nlohmann::json& object, const char* key);
// A finite number, or a text that reads as one; nullopt for anything else.
std::optional<double> numberOf(const nlohmann::json& value);
// A member as a finite number (numbers and numeric texts); nullopt for anything else.
std::optional<double> findNumber(const nlohmann::json& object, const char* key);
// The same with 0 for anything that is not a number.
double memberNumber(const nlohmann::json& object, const char* key);

// A number as the document stores it: whole values as integers (3600, not 3600.0), and
// never NaN or infinity (0 instead), so the document always loads again.
nlohmann::json jsonNumber(double x);

}  // namespace sw

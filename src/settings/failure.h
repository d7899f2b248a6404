#pragma once

#include <QString>
#include <stdexcept>

namespace settings {

// An element refused a value (a font that is not installed, a size it cannot take).
struct InvalidPropertyValue : std::runtime_error {
    explicit InvalidPropertyValue(QString v)
        : std::runtime_error("Invalid property value"), value(std::move(v)) {}
    QString value; // the setting's text, as the font-problem report lists it
};

// Any other failure of one step; what() is the message the report shows.
struct StepFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace settings

#pragma once

#include <memory>

#include "framework/core/QirContextData.h"

namespace framework {

// The show, hide and reset data of a window: a name, a value, keyed values and
// keyed actions, as any context record.
class Qir_WindowParam final : public QirContextData {
public:
    using QirContextData::QirContextData;
};

// Shared, because an animation may hold the data until it completes; may be null.
using Qir_WindowParamPtr = std::shared_ptr<Qir_WindowParam>;

}  // namespace framework

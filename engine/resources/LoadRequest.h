#pragma once

#include <memory>

#include "engine/resources/AssetRequest.h"

namespace engine {

// An asynchronous load of an asset of type T.
template <class T>
class LoadRequest final : public AssetRequest {
public:
    using AssetRequest::AssetRequest;

    std::shared_ptr<T> asset() const { return std::static_pointer_cast<T>(untypedAsset()); }
};

}  // namespace engine

#pragma once

#include <string>
#include <utility>

#include "profile/ReasonChange.h"

namespace tarnvale {

// A rune order delivered by the server; the field is its store product.
class OrderDeliveryReasonChange final : public ReasonChange {
public:
    OrderDeliveryReasonChange(int currentValue, int changeAmount, std::string productId)
        : ReasonChange(currentValue, changeAmount), productId_(std::move(productId)) {}

    std::string Serialize() const override { return SerializeAs("OrderDeliveryReasonChange", productId_); }

    const std::string& ProductId() const { return productId_; }

private:
    std::string productId_;
};

}  // namespace tarnvale

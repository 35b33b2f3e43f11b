#pragma once

#include "platform/scene/Weak.h"

namespace bakery {

class Customer;

// The payload of a good on a display or on its way to a customer.
struct DisplayItemParams {
  // How many goods this one stands for: 1, or more when the display shows fewer than it holds.
  float multiplier = 1.0f;
  plat::Weak<Customer> customer;
};

}  // namespace bakery

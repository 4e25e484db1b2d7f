// Command "102": the component that the basket program chose, inserted without the browser.
#pragma once

#include <cstdint>

// Places the item that the basket program chose, as often as the user places it; returns 0.
int16_t InsertBasketItem();

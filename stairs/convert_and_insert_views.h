// After the stair program has written a stair's views: a second host instance converts them (command "201", or
// [Standards] "Parameter"), and the user inserts them one after another through the view insertion dialog.
#pragma once

namespace gradivo {

void ConvertAndInsertViews();

}  // namespace gradivo

// Command "109": the views of the last stair inserted again through the view insertion dialog, nothing started.
#pragma once

namespace gradivo {

void InsertStairViews();

}  // namespace gradivo

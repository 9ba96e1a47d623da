/*
 * Reports an unexpected modal window by its class name, or none, then closes it so the test
 * continues.
 */
#include "tool_common/qt/testing/modal_answer.h"

#include <gtest/gtest.h>

namespace tool::testing {

void RefuseModal(QWidget* modal, const char* what) {
  ADD_FAILURE() << "not " << what << ": "
                << (modal ? modal->metaObject()->className() : "no window");
  if (modal)
    modal->close();
}

}  // namespace tool::testing

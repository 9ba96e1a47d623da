#pragma once
// One transfer job: the link start, the command text, then in the job's
// direction the header and data files of one data set (or one text file),
// and the end. The records given choose the job's form:
//   header and data: a data set;  data only: a text file;
//   neither: the command alone;   header only: the header file alone.

#include "portwire/api/link.h"

namespace portwire {

PwResult RunTransferJob(Link& link, PwTransferControl& control, const PwHeaderFileParams* header,
                        PwDataFileParams* data);

}  // namespace portwire

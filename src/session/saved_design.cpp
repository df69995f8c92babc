#include "session/saved_design.h"

#include "session/design_application.h"

namespace tarvik {

// The new session opens the design as the program does after start-up; it is no copy, which
// would keep the edits' state.
Design saved_design(const DesignSession& session) {
  Design design = read_design(session);
  DesignSession reopened;
  reopened.start();
  apply_design(reopened, design, Choices::change_only);
  const Store& kept = session.store();
  const Store& opened = reopened.store();
  if (opened.Resistance != kept.Resistance) design.run_resistance_ohm = kept.Resistance;
  if (opened.OpenCoilInductance != kept.OpenCoilInductance) {
    design.run_inductance_uh = kept.OpenCoilInductance;
  }
  return design;
}

}  // namespace tarvik

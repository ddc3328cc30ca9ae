#pragma once

/// Base of the objects that a list entry can carry and own (see TComboBox).
/// Deleting through a TObject pointer destroys the whole object.
class TObject {
 public:
  virtual ~TObject() = default;
};

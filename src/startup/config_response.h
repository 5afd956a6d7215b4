#pragma once
// The balance document's reader. TODO(startup): the document itself; only the
// key of the encrypted data files is here so far.

#include <string>

#include "save/cipher_keys.h"

namespace kalvette {

class ConfigResponse {
 public:
  // The file cipher's key for every encrypted data file; a setting.
  static const std::string& JsonEncryptionKey() { return CipherKeys::Current().fileKey; }
};

}  // namespace kalvette

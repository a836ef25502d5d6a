#pragma once
// The kit's resource marker (no fields, no operations).
class UIKitRes {};

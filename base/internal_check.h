#pragma once
// RF_ASSERT(cond): an invariant of our own code, not a check of outside input (those get
// an error the user can read). Checked in builds with ROPEFALL_ASSERTS defined (the dev,
// asan and tsan builds, which are Debug builds): a broken one prints the file, line and
// condition to standard error and aborts. Elsewhere the condition is compiled but never
// evaluated, so it must not do anything the program relies on.

namespace rf {

struct InternalCheck {
  // Whether this build checks RF_ASSERT's conditions.
  static constexpr bool kEnabled =
#if defined(ROPEFALL_ASSERTS)
      true;
#else
      false;
#endif

  // Reports the broken invariant and aborts.
  [[noreturn, gnu::cold]] static void Failed(const char* file, int line, const char* condition) noexcept;
};

}  // namespace rf

#if defined(ROPEFALL_ASSERTS)
#define RF_ASSERT(cond) ((cond) ? static_cast<void>(0) : ::rf::InternalCheck::Failed(__FILE__, __LINE__, #cond))
#else
#define RF_ASSERT(cond) static_cast<void>(sizeof(!(cond)))
#endif

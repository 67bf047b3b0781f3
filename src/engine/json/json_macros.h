#pragma once
// Preprocessor helpers behind VH_JSON_FIELDS and VH_JSON_ENUM: a for-each over up to 256 arguments and a test
// for a parenthesised argument. Nothing else should need them.

#define VH_PP_EXPAND(...) VH_PP_EXPAND4(VH_PP_EXPAND4(VH_PP_EXPAND4(VH_PP_EXPAND4(__VA_ARGS__))))
#define VH_PP_EXPAND4(...) VH_PP_EXPAND3(VH_PP_EXPAND3(VH_PP_EXPAND3(VH_PP_EXPAND3(__VA_ARGS__))))
#define VH_PP_EXPAND3(...) VH_PP_EXPAND2(VH_PP_EXPAND2(VH_PP_EXPAND2(VH_PP_EXPAND2(__VA_ARGS__))))
#define VH_PP_EXPAND2(...) VH_PP_EXPAND1(VH_PP_EXPAND1(VH_PP_EXPAND1(VH_PP_EXPAND1(__VA_ARGS__))))
#define VH_PP_EXPAND1(...) __VA_ARGS__

// VH_PP_FOR_EACH(M, data, a, b, c) gives M(data, a) M(data, b) M(data, c).
#define VH_PP_FOR_EACH(macro, data, ...) __VA_OPT__(VH_PP_EXPAND(VH_PP_FOR_EACH_STEP(macro, data, __VA_ARGS__)))
#define VH_PP_FOR_EACH_STEP(macro, data, first, ...) \
    macro(data, first) __VA_OPT__(VH_PP_FOR_EACH_AGAIN VH_PP_PARENS(macro, data, __VA_ARGS__))
#define VH_PP_PARENS ()
#define VH_PP_FOR_EACH_AGAIN() VH_PP_FOR_EACH_STEP

#define VH_PP_CAT(a, b) VH_PP_CAT_I(a, b)
#define VH_PP_CAT_I(a, b) a##b
#define VH_PP_UNPAREN(...) __VA_ARGS__

// VH_PP_IS_PAREN(x) is 1 when x is written in parentheses, 0 otherwise.
#define VH_PP_IS_PAREN(x) VH_PP_CHECK(VH_PP_PAREN_PROBE x)
#define VH_PP_PAREN_PROBE(...) ~, 1,
#define VH_PP_CHECK(...) VH_PP_CHECK_N(__VA_ARGS__, 0, )
#define VH_PP_CHECK_N(x, n, ...) n
#define VH_PP_IF_PAREN(x) VH_PP_CAT(VH_PP_IIF_, VH_PP_IS_PAREN(x))
#define VH_PP_IIF_0(yes, no) no
#define VH_PP_IIF_1(yes, no) yes

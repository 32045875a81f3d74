// Permissions do not bind root, so while one of these lives, root looks at files as somebody else.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

struct OrdinaryUser {
    static constexpr uid_t kNobody = 65534;
    uid_t before = geteuid();

    OrdinaryUser() { EXPECT_EQ(seteuid(before == 0 ? kNobody : before), 0); }
    ~OrdinaryUser() { EXPECT_EQ(seteuid(before), 0); }
};

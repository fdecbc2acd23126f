/*
 * Checks that a pool shared by type lends out its oldest object first.
 */
#include "core/ObjectPool.h"

#include <gtest/gtest.h>

TEST(ObjectPool, HandsOutTheOldestAndKeepsToItsFirstLimit) {
  struct Thing : RefCounted {};
  auto& pool = ObjectPool<Thing>::getPool(2);
  const Ref<Thing> a = pool.borrowObject(), b = pool.borrowObject();
  EXPECT_TRUE(pool.returnObject(a) && pool.returnObject(b));
  // The pool already holds its two objects, and this 10 comes too late to raise the limit.
  EXPECT_FALSE(ObjectPool<Thing>::getPool(10).returnObject(make<Thing>()));
  EXPECT_EQ(pool.borrowObject().get(), a.get());
  EXPECT_EQ((SharedPool<Thing, 300>::borrow().get()), b.get());
}

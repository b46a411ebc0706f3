INSERT INTO GameState (GameID, Lv) VALUES (57, 3);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (57, '들어간 문으로 나오면 되죠.', '고양이는 통에 어떻게 들어갔을까요?' || char(10) || '발자국을 보세요.', '통을 옆으로 끌어 돌리고, 뒤에 있는 문을 누르세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (57, 'GoodJump', '멋진 점프! 그런데 하필 경비 아저씨 머리 위예요.'),
  (57, 'OhDangerous', '쿵! 통을 받치던 노였어요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (57, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (57, 'Imp', 'Laugh', 1, '해적 고양이가 통에 끼었네!' || char(10) || '장난감 칼을 꽂으면 튀어나올걸?'),
  (57, 'Oona', 'Think', 0, '발자국이 통 뒤로 이어지네?' || char(10) || '경비 아저씨가 깨지 않게 살살 꺼내자.');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (57, 'Oona', 'Cheer', 0, '뒤에 문이 있었네!'),
  (57, 'Imp', 'Angry', 1, '칼을 다섯 자루나 준비했는데!');
